#pragma once
// The level picker: chapters of N level buttons over all the game's levels, the reached ones
// open, the highest one marked.
#include <vector>

#include "platform/object.h"
#include "platform/ui.h"

namespace Velmora::Tumbleway {

class TW_LevelButton : public Component {
  public:
    GameObject* lockObject = nullptr;
    GameObject* unlockObject = nullptr;
    GameObject* starCurrent = nullptr;
    GameObject* starPass = nullptr;
    Text* level1 = nullptr;
    Text* level2 = nullptr;
    Button* btn = nullptr;
    int ID = 0;
    bool passed = false;

    void Init(int id, bool current, bool unlock);
    void OnLevelClicked();
};

class TW_LevelSelected : public Component {
  public:
    Transform* content = nullptr;  // its own transform when unset
    std::vector<TW_LevelButton*> levels;
    Button* next = nullptr;
    Button* back = nullptr;
    Button* close = nullptr;
    Text* chapterText = nullptr;
    int levelMax = 100;
    bool isUnlockAll = false;
    int currentChapter = 0;
    int maxChapter = 1;

    void Start() override;
    void OnEnable() override;
    void RefreshUI();
    void NextChapter();
    void PreviousChapter();
    void OnShow();
    void OnClose();
    void ContinueGame();
    bool OnScreen() const;

  private:
    Transform& Content() { return content ? *content : transform(); }
};

}  // namespace Velmora::Tumbleway
