#pragma once
// The screens around the board: level label and move counter, the two-panel door that closes
// over the board at every level change, pause, skip, back and undo, the level picker, the win
// screen and the debug level entry.
#include <functional>

#include "platform/object.h"
#include "platform/ui.h"

namespace Velmora::Tumbleway {

class TW_Win;
class TW_Tutorial;
class TW_LevelSelected;

class TW_UIController : public Component {
  public:
    Text* nameLevel = nullptr;
    Text* movementCount = nullptr;
    UIImage* splash = nullptr;
    GameObject* pauseScreen = nullptr;
    Transform* buttonContinue = nullptr;
    TW_Win* win = nullptr;
    TW_Tutorial* tutorial = nullptr;
    Transform* windowLeft = nullptr;  // door halves; their x scales have opposite signs
    Transform* windowRight = nullptr;
    TW_LevelSelected* levelSelected = nullptr;
    Text* levelField = nullptr;                 // the debug level number
    GameObject* levelSelectedObject = nullptr;  // the debug level entry
    // Back has no level before the first, Skip none after the last: there they are disabled.
    Button* backButton = nullptr;
    Button* skipButton = nullptr;
    SpritePtr backOn, backOff, skipOn, skipOff;

    static constexpr float kClosedAt = 2.52f;  // x scale multiples
    static constexpr float kOpenAt = 10.f;

    void Update() override;

    // The level label, and Back and Skip enabled where there is a level to go to.
    void UpdateTextLevel(int level);
    void UpdateMovementCount(int value);
    void ActionDelay(std::function<void()> ac, float time);

    void CloseDoor(std::function<void()> ac1);
    void OpenDoor(std::function<void()> ac2);
    void SequenceCloseAndOpen(std::function<void()> ac1, std::function<void()> ac2);
    bool DoorsOpen() const;
    bool DoorsClosed() const;

    void OpenWin();
    void OnClickShowLevelSelected();
    void OpenPause();
    void ContinueGame();
    void Next();
    void Back();
    void PreviousMovement();
    void GoToLevel();
    void OpenSplashScreen();
    void Home();
    void OpenTutorial() {}

    // Whether the debug level entry may show (the ad service's debug switch or the settings').
    static bool DebugEntryAllowed();

  private:
    void StopDoors();
    // Takes the action still owed to the doors' closing (a screen to open behind them, a level
    // to build). Whatever stops that closing runs it instead, once its own doors are shut, so a
    // pause or the level picker asked for meanwhile never loses a win screen or a new board.
    std::function<void()> TakeWhileClosed();
    std::function<void()> whileClosed_;
};

}  // namespace Velmora::Tumbleway
