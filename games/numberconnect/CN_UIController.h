#pragma once
// The screens around the grid: the top bar's texts, the buttons and their skins, the splash fade,
// the tutorial popup, the win popup with next and double coins, and the skin picker behind the
// store button.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "games/kit/ScreenController.h"
#include "games/kit/WinScreen.h"
#include "games/kit/look/UIParticles.h"
#include "platform/event.h"
#include "platform/ui.h"

class GM_Rate;

namespace Velmora::ChainsNumber {

class CN_LevelSelectUI;

// Every button: the shared button sound and a quick bounce.
class CN_AnimationButton : public Component {
  public:
    int PointerHandlerMask() const override { return kHandlesClick; }
    void OnPointerClick(PointerEventData&) override;
};

// The skin-change event's handler type.
using GameMaster = std::function<void(const std::string&)>;

class CN_WinPopup : public Kit::SlidingWinPopup {
  public:
    Text* levelText = nullptr;
    // True from the popup's opening until next is pressed (one press moves on once).
    bool isShowing = false;

    // Opening: the win sound, the coins, the analytics event, the panel sliding up.
    void OnEnable() override;
    void Next();
    void X2Coin();
};

// Slides up from below (0.3 s) and back down (0.2 s), then hides.
class CN_PopupTutorial : public Component {
  public:
    Transform* container = nullptr;
    void OnShow() { Kit::UI::SlidePanelIn(gameObject, container, -1500, 0.3f); }
    void OnClose() { Kit::UI::SlidePanelOut(gameObject, container, -1500, 0.2f); }
};

// The store button's picker: the button skins and the backgrounds; a tap applies and saves.
class CN_SkinPicker : public Component {
  public:
    Transform* content = nullptr;
    std::vector<std::pair<UIImage*, std::string>> skinFrames;
    std::vector<std::pair<UIImage*, std::string>> backgroundFrames;

    void OnShow();
    void OnClose();
    void Refresh();
    void PickSkin(const std::string& skin);
    void PickBackground(const std::string& background);
};

class CN_UIController : public Kit::ScreenController<CN_UIController> {
  public:
    static inline Event<const std::string&> ChangeSkin;
    // Set once the replay button has opened the rate prompt (once per run).
    static inline bool isShowRate = false;

    Text* pLevelText = nullptr;
    Text* countNumberText = nullptr;
    Text* pMovementText = nullptr;
    Text* pHintText = nullptr;
    GameObject* pHintNumber = nullptr;
    GameObject* pIconAdHint = nullptr;
    // The background picture: a world sprite behind the grid (the canvases draw over the world).
    SpriteRenderer* backgroundImage = nullptr;
    CN_WinPopup* win = nullptr;
    CN_PopupTutorial* tutorial = nullptr;
    CN_LevelSelectUI* levelselect = nullptr;
    CN_SkinPicker* store = nullptr;
    GM_Rate* ratebox = nullptr;
    // The canvas that holds the win popup (the rate prompt is cloned under it).
    Transform* popupCanvas = nullptr;
    // The button pictures a skin replaces.
    UIImage *homeBtn = nullptr, *replayBtn = nullptr, *previousBtn = nullptr, *hintBtn = nullptr,
            *storeBtn = nullptr, *levelBtn = nullptr, *helpBtn = nullptr;

    // Buttons.
    void OnHomeClicked();
    void OnReplayClicked();
    void OnPreviousMovementClicked();
    // A free hint while any are left, otherwise a rewarded video; nothing in the guided mode.
    void OnHintClicked();
    void OnStoreClicked();
    void OnOpenLevelUI();
    void OnCloseLevelUI();
    void OnHelpClicked();

    // Called by the rules.
    void SetLevelText(int level);
    void SetMovementText(int n);
    void SetCountNumberText(int max);
    void UpdateHint(int n);
    void SplashScreen();
    void OnShowWinUI();
    void SetBgSkin(const SpritePtr& sprite);
    void ShowTutorial() {}
    void SetSkin(const std::string& skin);

    void Awake() override;
    void OnDestroy() override;

  private:
    // Opens the rate prompt cloned under the popups' canvas.
    void OpenRate();
};

}  // namespace Velmora::ChainsNumber
