#pragma once
// The level select: chapters of 30 level buttons with next and previous chapter buttons that wrap
// round. Levels above the highest unlocked one look locked and refuse the click.
#include <vector>

#include "games/kit/rules/LevelPages.h"
#include "platform/ui.h"

namespace Velmora::ChainsNumber {

class CN_LevelButton : public Component {
  public:
    Text* levelText = nullptr;
    UIImage* background = nullptr;
    GameObject* lockIcon = nullptr;
    Button* btn = nullptr;
    int ID = 0;
    bool isLocked = false;

    void SetLevelButton(int id, bool current, bool passed);
    void OnLevelButtonClicked();
};

class CN_LevelSelectUI : public Component {
  public:
    std::vector<CN_LevelButton*> levelButtons;
    Text* chapterText = nullptr;
    int levelPerChapter = 30;
    int currentChapter = 0;
    int maxChapter = 1;
    int LevelMax = 396;
    Button* next = nullptr;
    Button* previous = nullptr;

    // Chapters of 30 with a short last one (396 levels: 14 chapters, the last 391..396).
    static constexpr Kit::PageRule kRule{Kit::PageRule::Count::RoundUp, true};

    void Start() override;
    void OnEnable() override;
    void Refresh();
    void NextChapter();
    void PreviousChapter();
    void OnShow();
    void OnClose();
};

}  // namespace Velmora::ChainsNumber
