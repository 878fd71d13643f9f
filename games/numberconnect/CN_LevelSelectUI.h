#pragma once
// The level select: chapters of 30 level buttons with next and previous chapter buttons that wrap
// round. Levels above the highest unlocked one look locked and refuse the click.
#include <vector>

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

    // The chapter holding `level`, and the chapter count for `levelMax` levels.
    static int ChapterOf(int level, int perChapter) { return (level - 1) / perChapter; }
    static int ChapterCount(int levelMax, int perChapter) { return levelMax / perChapter + 1; }

    void Start() override;
    void OnEnable() override;
    void Refresh();
    void NextChapter();
    void PreviousChapter();
    void OnShow();
    void OnClose();
};

}  // namespace Velmora::ChainsNumber
