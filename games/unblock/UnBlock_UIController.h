#pragma once
// The screens around play: the in-game bar (level number, Home, Restart, Skip, Levels), the
// level select panel that slides in and out, and the hand-over to the win popup.
#include "platform/object.h"
#include "platform/ui.h"

namespace Velmora::Unblock {

class Unblock_WinPopup;
class UB_PopupTutorial;

class UnBlock_UIController : public Component {
  public:
    static UnBlock_UIController* Instance();

    Unblock_WinPopup* winUI = nullptr;
    UB_PopupTutorial* tutorialPopup = nullptr;
    GameObject* inGameUI = nullptr;
    GameObject* MenuUI = nullptr;
    GameObject* LevelSelectUI = nullptr;
    Text* levelName = nullptr;
    Transform* levelHolder = nullptr;
    Transform* homeButton = nullptr;
    Transform* restartButton = nullptr;
    Transform* skipButton = nullptr;

    void Start() override;
    void OnDestroy() override;

    void SetLevelText(int pLevel);
    void OnStartupGame();
    void OpenWinUI();
    // A level button was chosen (the current level is already set).
    void ClickPlayGame();
    // Shows the level select over the board (the bar's Levels button).
    void OpenLevelSelect();
    void MENU_StartPlayingGame();
    void OnGameContinue();
    void OnRestartClicked();
    void OnSkipClicked();
    void OnHomeClicked();
    void OnTutorialClicked() {}

  private:
    void SlideOutLevelSelect();
    static inline UnBlock_UIController* instance_ = nullptr;
};

}  // namespace Velmora::Unblock
