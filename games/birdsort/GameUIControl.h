/*
 * Declares the components that sit on the game, menu and loading screens, each driven by scene
 * callbacks or button handlers. They share little directly: progress and settings live in
 * DataPlayer, and the running level is reached through GameManage::Instance. Widget pointers start
 * null and are set from outside; most are checked before use, so a screen may leave out a piece.
 * Loading components hold on to their operation so that they can choose when the new scene opens.
 */
#pragma once
// The screens around the board: the level label and buttons (undo with its chances, the extra
// branch, skip, retry, Home), the win panel's animation, the settings switches, the tutorial hand,
// small animation pieces, and the menu and loading scenes kept from the game's own start-up.
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/particles.h"
#include "platform/scene.h"
#include "platform/ui.h"

class BackButton : public Velmora::Component {
  public:
    // Working copy of the saved undo chances: read in Awake, and written back whenever this button
    // changes it.
    int keyRemain = 0;
    Velmora::Text* backCount = nullptr;
    void Awake() override;
    void BackRewindAds();
    void AddBackCountAds();
    void Show();
};

class AddBranchButton : public Velmora::Component {
  public:
    void AddBranchAds();
    void AlreadyAddBranchAds();
};

// Next, retry and back all load the same kScene; which level appears depends on the saved index,
// so any change to it must come before the load.
class SceneLoader : public Velmora::Component {
  public:
    static constexpr const char* kScene = "Bird Sort";
    static constexpr const char* kHome = "Menu";
    void SkipThisLevel();
    void OpenSkip();
    void LoadNextLevel();
    void ResetThisLevel();
    void LoadBackLevel();
    void ChangeLevelAmout(int vl);
    void SkipTest();
    void BackToHome();
};

class PanelWin : public Velmora::Component {
  public:
    std::vector<Velmora::Transform*> star;
    // Seconds for the card's pop and for the first star; later stars take multiples of it.
    float starScaleTime = 0.25f;
    Velmora::Transform* haoQuang = nullptr;
    Velmora::Transform* popBase = nullptr;
    Velmora::Transform* nextBt = nullptr;
    void OnEnable() override;
};

class GameUIControl : public Velmora::Component {
  public:
    static inline GameUIControl* Instance = nullptr;
    static constexpr int MAX_LEVEL = 300;
    Velmora::Text* levelTXT = nullptr;
    // Inside this class the name means this object and hides the PanelWin component class above.
    Velmora::GameObject* PanelWin = nullptr;
    Velmora::GameObject* PanelSetting = nullptr;
    Velmora::GameObject* PanelRate = nullptr;
    Velmora::ParticleBurst* paWinFX = nullptr;
    Velmora::Button* skipBt = nullptr;
    Velmora::GameObject* bot = nullptr;
    Velmora::Text* coinText = nullptr;
    // Set by the first win and not cleared here, so one screen pays coins and advances the level
    // at most once.
    bool won = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnGameWinUI();
    void OnOpenPanelSetting();
    void ShowFreeMess(const std::string& freeGuide);
    void OpenPolicyUrl();
    void OpenRateUrl();
    void OnOpenPanelRate() {}
    void NextLevel() {}
};

class PanelScaleEffect : public Velmora::Component {
  public:
    float timeScaled = 0.25f;
    Velmora::Transform* target = nullptr;  // the panel's body (the object itself when unset)
    void OnEnable() override;
};

class BtBouAnim : public Velmora::Component {
  public:
    void Start() override;
};

class SwapSetting : public Velmora::Component {
  public:
    // The on and off pictures shared by the switches; a saved value of 1 means on.
    Velmora::SpritePtr isSet, notSet;
    Velmora::UIImage* sfxBt = nullptr;
    Velmora::UIImage* vibBt = nullptr;
    Velmora::UIImage* musicBt = nullptr;
    Velmora::UIImage* isOne = nullptr;
    // Lives only in this object, unlike the other switches, which are saved.
    bool oneOn = true;
    void OnEnable() override;
    void SetSfx();
    void SetVibrate();
    void SetMusic();
    void SwapImg();
};

class HandTutorial : public Velmora::Component {
  public:
    void Start() override;
    void OnDestroy() override;
};

class MenuManage : public Velmora::Component {
  public:
    Velmora::Button* shopBt = nullptr;
    Velmora::Button* notAdsBt = nullptr;
    Velmora::Button* settingBt = nullptr;
    Velmora::GameObject* panelSetting = nullptr;
    std::string shopBtGuide = "COMING SOON";
    std::string notAdsBtGuide = "COMING SOON";
    void Start() override;
    void OpenPolicyUrl();
};

class StartLoad : public Velmora::Component {
  public:
    void Awake() override;
};

class LoadingBar : public Velmora::Component {
  public:
    Velmora::UIImage* thanhFill = nullptr;
    // Both the bar's starting value and its current one: the tween runs from here to 1.
    float fillAmout = 0;
    std::string nameScene = "Bird Sort";
    std::shared_ptr<Velmora::AsyncOperation> op;
    void Start() override;
};

class StartLoad2 : public Velmora::Component {
  public:
    std::shared_ptr<Velmora::AsyncOperation> op;
    // Remembers the press until Update sees it, so LoadToGame may be called before op exists.
    bool pressed = false;
    void Start() override;
    void Update() override;
    void LoadToGame() { pressed = true; }
};
