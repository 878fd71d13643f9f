#pragma once
// The screens around the board: the level label, the progress bar, the put-back, extra-slot,
// skip, restart and home buttons, the win and lose panels, the two notice popups, and the notice
// for a level that has no file.
#include <string>

#include "games/kit/Singleton.h"
#include "games/kit/look/UIParticles.h"
#include "platform/ui.h"

class GM_Rate;

namespace Velmora::Tilemaster {

class Board;

// A notice popup of this game: its content drops in and leaves downward.
class Popup : public Component {
  public:
    Transform* content = nullptr;
    void OnShow();
    void Close();
};

class WinComponent : public Component {
  public:
    Transform* banner = nullptr;
    Transform* buttonNextPlay = nullptr;
    Kit::UIParticleBurst* winEffect = nullptr;
    Vec2 startBanner{0, 250};
    bool isShow = false;
    int shownCount = 0;  // times the panel opened (a test and the robot read it)

    void OnDisable() override { isShow = false; }
    void OnShow();
    void NextPlay();
    // The Next button has finished growing: a player would press it now.
    bool Settled() const;

  private:
    Routine ShowNext();
};

class LoseComponent : public Component {
  public:
    Transform* content = nullptr;
    bool isShow = false;
    int shownCount = 0;

    void OnDisable() override { isShow = false; }
    void OnShow();
    void Replay();
    void Revive();
};

class UIController : public Kit::SingletonComponent<UIController> {
  public:
    static constexpr const char* kObjectName = "UIController";

    Board* board = nullptr;
    Text* levelName = nullptr;
    WinComponent* winUI = nullptr;
    LoseComponent* loseUI = nullptr;
    UIImage* filled = nullptr;
    int MaxTiles = 1;
    Text* putbackText = nullptr;
    UIImage* putbackImg = nullptr;
    Color putbackInactive = Color(0.45f, 0.45f, 0.5f, 1);
    int putbackTimes = 3;
    Popup* cannotbackthismovment = nullptr;
    Popup* noads = nullptr;
    GM_Rate* ratebox = nullptr;
    Transform* canvas = nullptr;  // where the rate prompt is cloned
    GameObject* missingLevel = nullptr;
    Text* missingText = nullptr;

    void UpdateFilled(int current);
    void SetMaxTiles(int tiles);
    void SetLevelName(int pLevel);
    void CheckPutbackButton();
    void PutbackButton();
    void ResetGame();
    void NextLevel();
    void Home();
    void OpenRate();
    // A level number past the last file: said on screen, with Home.
    void ShowMissingLevel(int level);
    void HideMissingLevel();
};

// "LEVEL 007".
std::string LevelLabel(int level);

}  // namespace Velmora::Tilemaster
