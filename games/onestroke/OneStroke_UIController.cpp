/*
 * Runs the popups, level select and counters around the board. Taps go out to
 * OneStroke_GameManager through its Instance, and the rules call back into the controller to
 * refresh counters or open a popup. A win pays the coins and shows the win popup, whose next
 * button closes it and then asks the manager for the next level. Counter and popup pointers that
 * are null are skipped, so a scene may leave those widgets out.
 */
#include "games/onestroke/OneStroke_UIController.h"

#include "ads/ADSManager.h"
#include "games/kit/WinScreen.h"
#include "games/onestroke/OneStroke_GameManager.h"
#include "games/onestroke/OneStroke_SoundManager.h"
#include "hub/GM_Analytics.h"
#include "hub/GM_Utils.h"
#include "hub/MenuPanel.h"
#include "platform/log.h"
#include "platform/tweens_on.h"

namespace Velmora::OneStroke {

// ---- popups ----

void OneStroke_Popup::OnShow(const std::string& text) {
    // An empty text keeps what the label already says, which is how the tutorial popups open;
    // ShowNotify and ShowLevelMissing pass their own.
    if (!text.empty() && notify) notify->text = text;
    gameObject->SetActive(true);
    if (content) {
        // A closing shrink may still be running. Left alive, it would work against the growth and
        // switch the popup off at its end.
        Tweens::Kill(content);
        content->localScale = {0, 0, 1};
        Tw::Scale(*content, 1.f, 0.2f);
    }
}

void OneStroke_Popup::OnClose() {
    if (!content) {
        gameObject->SetActive(false);
        return;
    }
    // The object stays active until the shrink ends, since hiding it at once would leave the 0.2 s
    // animation unseen.
    GameObject* self = gameObject;
    Tweens::Kill(content);
    Tw::Scale(*content, 0.f, 0.2f)->OnComplete([self] { self->SetActive(false); });
}

// ---- win popup ----

void OneStroke_PopupWin::OnShow() {
    GM_Analytics::OnWinGame(kAnalyticsName, OneStroke_GameManager::pLevel, 0);
    if (auto* sound = OneStroke_SoundManager::Instance) sound->WinSound();
    GM_Utils::COIN += kWinCoins;
    if (levelText) levelText->text = "Level " + std::to_string(OneStroke_GameManager::pLevel);
    if (coinText) coinText->text = "+" + std::to_string(kWinCoins + kWinBonusCoins);
    gameObject->SetActive(true);
    isShowing = true;
    Kit::PopInBounce(nextBtn, 0.6f);
    Kit::GrowInTurn(star, 0.3f, Ease::Linear, gameObject->AliveToken());
    // The reward is paid in two parts, and coinText above already shows their sum. The wallet text
    // is written after this line so that it includes both.
    GM_Utils::COIN += kWinBonusCoins;
    if (walletText) walletText->text = std::to_string(static_cast<int>(GM_Utils::COIN));
}

void OneStroke_PopupWin::OnClose() {
    if (OneStroke_Pooling::Instance) OneStroke_Pooling::Instance->ResetPool();
    isShowing = false;
    gameObject->SetActive(false);
}

void OneStroke_PopupWin::NextClickButton() {
    if (!isShowing) return;  // a second tap in the 0.1 s would skip a level
    // Cleared before the delay starts, not in OnClose 0.1 s later, so that the guard above already
    // holds for the next tap.
    isShowing = false;
    std::weak_ptr<void> alive = AliveToken();
    Tweens::Delay(0.1f, [this, alive] {
        // The callback holds a bare this, so the token is tested before any member is touched.
        // OnClose then resets the pool before NextLevel runs.
        if (alive.expired()) return;
        OnClose();
        if (auto* m = OneStroke_GameManager::Instance) m->NextLevel();
    })->SetLink(alive);
}

// ---- level select ----

OneStroke_LevelSelectedUI::OneStroke_LevelSelectedUI() {
    perPage = 30;
    rule = kPageRule;
    // These callbacks read LevelUnlock when they are called, so a level unlocked after
    // construction counts without rebuilding the screen.
    opensAt = [] { return OneStroke_GameManager::LevelUnlock; };
    lookOf = [](int level) { return Kit::LookAgainst(level, OneStroke_GameManager::LevelUnlock); };
    pick = [](int level) {
        // The chosen level is stored first, so that SetUp runs with it in place.
        OneStroke_GameManager::SetLevelCurrent(level);
        if (auto* m = OneStroke_GameManager::Instance) m->SetUp(true, false);
    };
    // The page index counts from 0, so the first page reads "Stage 1".
    captionOf = [](const Kit::LevelPages& pages) { return "Stage " + std::to_string(pages.current + 1); };
    turned = [] {
        if (auto* ui = OneStroke_UIController::Instance) ui->OpenSplashScreen();
    };
}

void OneStroke_LevelSelectedUI::OnEnable() {
    // Set before the base class runs, so that its OnEnable works with the present level count.
    levels = OneStroke_GameManager::AllLevel;
    LevelSelect::OnEnable();
}

// ---- button feedback ----

void OneStroke_AnimationButton::Awake() {
    auto* button = GetComponent<Button>();
    if (!button) return;
    button->pressedScale = 1;  // the bounce is the pressed look
    Transform* t = &transform();
    button->onClick.AddListener([t] {
        if (auto* sound = OneStroke_SoundManager::Instance) sound->ButtonClickSound();
        // Quick taps would otherwise leave two tweens pulling at one scale. The bounce takes 0.05
        // s up to 1.1 and 0.05 s back to 1.
        Tweens::Kill(t);
        Tw::Scale(*t, 1.1f, 0.05f)->OnComplete([t] { Tw::Scale(*t, 1.f, 0.05f); });
    });
}

void OneStroke_AnimationButton::OnDestroy() {
    // The bounce works on a bare pointer to this transform, so it must not outlive it.
    Tweens::Kill(&transform());
}

// ---- the controller ----

void OneStroke_UIController::PreviousOnClick() {
    if (auto* m = OneStroke_GameManager::Instance) m->UndoMovement();
}

void OneStroke_UIController::HintOnClick() {
    if (auto* m = OneStroke_GameManager::Instance) m->ShowHint();
}

void OneStroke_UIController::ReplayOnClick() {
    Log::Debug("Replay game");
    if (auto* m = OneStroke_GameManager::Instance) m->SetUp(false, false);
}

void OneStroke_UIController::OpenLevelSelect() {
    OpenSplashScreen();
    if (levelSelect) levelSelect->gameObject->SetActive(true);
}

void OneStroke_UIController::BackToGame() {
    OpenSplashScreen();
    if (levelSelect) levelSelect->gameObject->SetActive(false);
}

void OneStroke_UIController::Tutorial() {
    OpenPopupLevel1();
}

void OneStroke_UIController::BackToGameHub() {
    Tweens::Delay(0.1f, [] {
        if (MenuPanel::openMenu) MenuPanel::openMenu();
    })->SetLink(AliveToken());
}

void OneStroke_UIController::OpenADS() {
    if (ADSManager::ads) ADSManager::ads->ShowRewardedAd([] {}, false, false);
}

void OneStroke_UIController::ShowWinPopup() {
    if (winPopup) winPopup->OnShow();
}

// The badge and the ad icon swap places: with n = 2 the badge shows "2" and the icon is hidden,
// with n = 0 the badge goes and the icon appears.
void OneStroke_UIController::UpdateHintText(int n) {
    if (HintCount) {
        HintCount->text = std::to_string(n);
        if (Transform* badge = HintCount->transform().parent()) badge->gameObject->SetActive(n > 0);
    }
    if (adIconHint) adIconHint->SetActive(n <= 0);
}

void OneStroke_UIController::UpdateBackText(int n) {
    if (!BackCount) return;
    BackCount->text = std::to_string(n);
    // The label's parent is the badge, so hiding it takes the number along; at 0 the text is still
    // written but not seen.
    if (Transform* badge = BackCount->transform().parent()) badge->gameObject->SetActive(n > 0);
}

// Also runs when the level select opens, closes or turns a page, so the name is read from pLevel
// afresh each time.
void OneStroke_UIController::OpenSplashScreen() {
    if (levelName) levelName->text = "Level " + std::to_string(OneStroke_GameManager::pLevel);
    FlashSplash(0.6f, 0.2f, true);
}

void OneStroke_UIController::ShowNotify(const std::string& text) {
    if (popupNotify) popupNotify->OnShow(text);
}

void OneStroke_UIController::ShowTutorialDir() {
    if (tutorialDir) tutorialDir->OnShow();
}

void OneStroke_UIController::ShowTutorialRepeat() {
    if (tutorialRepeat) tutorialRepeat->OnShow();
}

void OneStroke_UIController::OpenPopupLevel1() {
    if (popupLevel1) popupLevel1->OnShow();
}

void OneStroke_UIController::ShowLevelMissing(int level) {
    if (levelMissing)
        levelMissing->OnShow("Level " + std::to_string(level) +
                             " could not be loaded. Pick another level or go back home.");
}

void OneStroke_UIController::HideLevelMissing() {
    // Switched off directly, without OnClose, so the popup vanishes at once instead of shrinking
    // for 0.2 s.
    if (levelMissing && levelMissing->IsShowing()) levelMissing->gameObject->SetActive(false);
}

}  // namespace Velmora::OneStroke
