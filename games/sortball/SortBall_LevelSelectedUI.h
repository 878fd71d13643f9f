#pragma once
// The level select: pages ("stages") of 30 level buttons, with page buttons that wrap round.
#include <vector>

#include "platform/ui.h"

namespace Velmora::SortBall {

class SortBall_LevelButton : public Component {
  public:
    Text* levelPassed = nullptr;
    Text* levelCurrent = nullptr;
    Text* levelLocked = nullptr;
    UIImage* buttonBackground = nullptr;
    GameObject* lockIcon = nullptr;
    int ID = 0;

    void Init(int id, bool current, bool passed, bool locked);
    void LevelButtonOnClicked();
};

class SortBall_LevelSelectedUI : public Component {
  public:
    Template levelButtonTemplate;
    Transform* contentLevel = nullptr;
    Text* stageName = nullptr;
    int levelPerStage = 30;
    std::vector<SortBall_LevelButton*> listBtn;
    int stageCurrent = 0;
    int stageMax = 1;
    Button* nextStageBtn = nullptr;
    Button* previousStageBtn = nullptr;

    void OnEnable() override;
    void RefreshSelectUI();
    void NextStageOnClick();
    void PreviousStageOnClick();
};

}  // namespace Velmora::SortBall
