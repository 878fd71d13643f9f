#pragma once
// The paged level select: pages of level buttons over the first 600 levels, opened at the page
// of the highest level reached.
#include <vector>

#include "platform/object.h"
#include "platform/ui.h"

namespace Velmora::Unblock {

class CV_LevelButton : public Component {
  public:
    Button* button = nullptr;
    Text* levelID = nullptr;
    UIImage* image = nullptr;
    GameObject* lockIcon = nullptr;  // shown on locked levels
    int ID = 1;
    bool unlock = false;
    bool current = false;  // the highest level reached: the one to play next
    SpritePtr locked, locked2, unlocked, unlocked2, current1, current2;

    void SetUI(int id, bool unlocked, bool isCurrent = false);

    int PointerHandlerMask() const override { return kHandlesDownUp; }
    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;
};

class CV_LevelSelect : public Component {
  public:
    std::vector<CV_LevelButton*> listLevel;
    Button* next = nullptr;
    Button* previous = nullptr;
    Text* pageLabel = nullptr;
    int MaxLevel = 600;
    int levelCount = 0;
    int maxChapter = 0;
    int currentChapter = 0;

    void Start() override;
    void OnEnable() override;
    void Refresh();
    void OnClose() {}

    void NextPage();
    void PreviousPage();
};

}  // namespace Velmora::Unblock
