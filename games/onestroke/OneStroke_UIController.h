#pragma once
// The screens around the board: counters, level name and splash, popups, the win popup, the
// level select in pages of 30 and the buttons' click feedback.
#include <functional>
#include <string>
#include <vector>

#include "games/kit/LevelSelect.h"
#include "games/kit/ScreenController.h"
#include "games/kit/rules/LevelPages.h"
#include "platform/object.h"
#include "platform/ui.h"

class GM_Rate;

namespace Velmora::OneStroke {

class OneStroke_Popup : public Component {
  public:
    Text* notify = nullptr;
    Transform* content = nullptr;
    void OnShow(const std::string& text = {});
    void OnClose();
    bool IsShowing() const { return gameObject->activeSelf(); }
};

class OneStroke_PopupTutorialDirection : public Component {};
class OneStroke_PopupTutorialRepeat : public Component {};

class OneStroke_PopupWin : public Component {
  public:
    Transform* headerImage = nullptr;
    Transform* particleEffectImage = nullptr;
    Transform* rewaredImage = nullptr;
    Transform* nextBtn = nullptr;
    std::vector<Transform*> star;
    Text* levelText = nullptr;
    Text* coinText = nullptr;
    Text* walletText = nullptr;  // the coins the player holds, after this win's
    bool isShowing = false;
    void OnShow();
    void OnClose();
    void NextClickButton();
};

class OneStroke_LevelSelectedUI : public Kit::LevelSelect {
  public:
    OneStroke_LevelSelectedUI();
    void OnEnable() override;  // the level count is read as it opens
};

// One Stroke's pages: 30 levels each, a short last page (26 pages for 758 levels).
inline constexpr Kit::PageRule kPageRule{Kit::PageRule::Count::RoundUp, true};

class OneStroke_AnimationButton : public Component {
  public:
    void Awake() override;
    void OnDestroy() override;
};

class OneStroke_UIController : public Kit::ScreenController<OneStroke_UIController> {
  public:
    Text *HintCount = nullptr, *BackCount = nullptr;  // free hints and undo steps, on their badges
    GameObject* adIconHint = nullptr;
    Text* levelName = nullptr;
    OneStroke_PopupWin* winPopup = nullptr;
    OneStroke_LevelSelectedUI* levelSelect = nullptr;
    OneStroke_Popup* popupNotify = nullptr;
    OneStroke_Popup *tutorialRepeat = nullptr, *tutorialDir = nullptr;  // repeat-edge, one-way-edge
    OneStroke_Popup* popupLevel1 = nullptr;
    OneStroke_Popup* levelMissing = nullptr;  // a level file that cannot be read
    GM_Rate* ratebox = nullptr;

    // Buttons.
    void PreviousOnClick();
    void HintOnClick();
    void ReplayOnClick();
    void OpenLevelSelect();
    void BackToGame();
    void Tutorial();
    void BackToGameHub();
    void OpenADS();

    // Called by the rules.
    void ShowWinPopup();
    void UpdateHintText(int n);
    void UpdateBackText(int n);
    void OpenSplashScreen();
    void ShowNotify(const std::string& text);
    void ShowTutorialDir();
    void ShowTutorialRepeat();
    void OpenPopupLevel1();
    void ShowLevelMissing(int level);
    void HideLevelMissing();
};

}  // namespace Velmora::OneStroke
