/*
 * Turns button presses into calls on CN_GameManager and puts numbers, skins and popups on the
 * screen. A win goes through OnShowWinUI, which activates CN_WinPopup; its OnEnable pays the
 * coins, and Next or a rewarded video leads on to the next level. The skin picker hands names to
 * the manager, while the controller swaps its button pictures when ChangeSkin fires. The manager
 * and the ad service may both be absent: each use checks for them first.
 */
#include "games/numberconnect/CN_UIController.h"

#include "ads/ADSManager.h"
#include "games/numberconnect/CN_Art.h"
#include "games/numberconnect/CN_GameManager.h"
#include "games/numberconnect/CN_LevelSelectUI.h"
#include "hub/GM_Analytics.h"
#include "hub/GM_Rate.h"
#include "hub/GM_Utils.h"
#include "hub/MenuPanel.h"
#include "hub/SoundManager.h"
#include "hub/Toast.h"
#include "platform/log.h"
#include "platform/tweens_on.h"

namespace Velmora::ChainsNumber {

inline constexpr const char* kAdNotAvailable = "ADS is not available";

// ---- button feedback ----

void CN_AnimationButton::OnPointerClick(PointerEventData&) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayButton();
    Transform* t = &transform();
    // A fast second click lands in the middle of a bounce. Stopping it and resetting the size
    // makes the new one start from 1 and not from, say, 1.07.
    Tweens::Kill(t);
    t->localScale = {1, 1, 1};
    Tw::Scale(*t, 1.1f, 0.05f)->OnComplete([t] { Tw::Scale(*t, 1.0f, 0.05f); });
}

// ---- win popup ----

void CN_WinPopup::OnEnable() {
    isShowing = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayWin();
    // The coins are paid on every enable, so activating the popup is itself the payment; do not
    // toggle it just to redraw it.
    GM_Utils::COIN += kWinCoins;
    GM_Analytics::OnWinGame("NumberConnect", CN_GameManager::pLevel, 0);
    if (levelText) levelText->text = "LEVEL " + std::to_string(CN_GameManager::pLevel);
    SlideUp();
}

void CN_WinPopup::Next() {
    if (!isShowing) return;
    // Cleared before the level changes, so a second press, or a reward callback arriving after
    // next was pressed, cannot skip a level.
    isShowing = false;
    if (auto* manager = CN_GameManager::Instance) manager->NextLevel();
    gameObject->SetActive(false);
}

void CN_WinPopup::X2Coin() {
    if (!isShowing) return;
    // The reward adds kWinCoins on top of those OnEnable paid, which makes the double, and then
    // moves on through Next. isShowing stays true until then, so when no video starts the player
    // can still press next.
    const bool started = ADSManager::ads && ADSManager::ads->ShowRewardedAd(
                                                [this] {
                                                    GM_Utils::COIN += kWinCoins;
                                                    Next();
                                                },
                                                true, false);
    if (!started) Toast::Show(kAdNotAvailable);
}

// ---- skin picker ----

void CN_SkinPicker::OnShow() {
    gameObject->SetActive(true);
    Refresh();
    if (auto* ui = CN_UIController::Instance) ui->SplashScreen();
    if (!content) return;
    // Ends a scaling still running from an earlier opening, which would otherwise fight the new
    // one from 0.6 to 1.
    Tweens::Kill(content);
    content->localScale = {0.6f, 0.6f, 1};
    Tw::Scale(*content, 1.0f, 0.2f)->SetEase(Ease::OutBack);
}

void CN_SkinPicker::OnClose() {
    gameObject->SetActive(false);
    if (auto* ui = CN_UIController::Instance) ui->SplashScreen();
}

void CN_SkinPicker::Refresh() {
    auto* manager = CN_GameManager::Instance;
    const std::string skin = manager ? manager->skinBtn : std::string();
    const std::string background = manager ? manager->backgroundImg : std::string();
    // The frame of an unknown saved skin: the one actually worn (the first).
    const Skin* worn = manager ? manager->GetSkinButton(skin) : nullptr;
    for (auto& [frame, name] : skinFrames) frame->sprite = Art::PickFrame(worn && worn->skinName == name);
    // Backgrounds are compared with the saved name directly, without the fallback that skins have,
    // so a name that no frame carries marks none of them.
    for (auto& [frame, name] : backgroundFrames) frame->sprite = Art::PickFrame(name == background);
}

void CN_SkinPicker::PickSkin(const std::string& skin) {
    // SetSkin takes both choices at once, so the one not being changed is passed back as it
    // stands. Refresh then reads the result from the manager, so the frames show what it holds and
    // not what was tapped.
    if (auto* manager = CN_GameManager::Instance) manager->SetSkin(skin, manager->backgroundImg);
    Refresh();
}

void CN_SkinPicker::PickBackground(const std::string& background) {
    if (auto* manager = CN_GameManager::Instance) manager->SetSkin(manager->skinBtn, background);
    Refresh();
}

// ---- the controller ----

void CN_UIController::Awake() {
    ScreenController::Awake();
    // The event is static and outlives the controller, and the handler captures this. The
    // subscription is keyed by this, and OnDestroy has to remove it under the same key.
    ChangeSkin.Subscribe(this, [this](const std::string& skin) { SetSkin(skin); });
}

void CN_UIController::OnDestroy() {
    ChangeSkin.Unsubscribe(this);
    ScreenController::OnDestroy();
}

void CN_UIController::OnHomeClicked() {
    if (ADSManager::ads) ADSManager::ads->HideBanner();
    if (MenuPanel::openMenu) MenuPanel::openMenu();
}

void CN_UIController::OnReplayClicked() {
    Log::Debug("Replay Clicked");
    if (win) win->gameObject->SetActive(false);
    if (auto* manager = CN_GameManager::Instance) manager->OnReplayGame();
    // Only a replay on level 3 gets here, and isShowRate is set before opening, so further replays
    // do not ask again.
    if (!GM_Utils::SHOWRATEME && !isShowRate && CN_GameManager::pLevel == 3) {
        isShowRate = true;
        OpenRate();
    }
}

void CN_UIController::OpenRate() {
    // Without a popup canvas the win popup's parent serves, and without a win popup the parent is
    // null.
    Transform* parent = popupCanvas ? popupCanvas : (win ? win->transform().parent() : nullptr);
    if (GM_Rate* rate = GM_Rate::CreateFromTemplate(parent)) rate->Open();
}

void CN_UIController::OnPreviousMovementClicked() {
    Log::Debug("Previous Clicked");
    if (auto* manager = CN_GameManager::Instance) manager->OnPreviousMovementShow();
}

void CN_UIController::OnHintClicked() {
    Log::Debug("Hint Clicked");
    auto* manager = CN_GameManager::Instance;
    // Nothing to buy while the guided mode already shows the way (levels 1 and 2, a hint taken).
    if (!manager || CONFIG::isInTutorial || manager->win || manager->board.IsWon() ||
        manager->stackPoints.empty())
        return;
    if (CN_GameManager::pHint > 0) {
        // The hint is paid for before the guided mode starts, and the label is redrawn from the
        // stored count.
        CN_GameManager::SetHINT(CN_GameManager::pHint - 1);
        UpdateHint(CN_GameManager::pHint);
        manager->OnShowHint();
        return;
    }
    Log::Debug("SHOW ADS");
    // The video pays for this hint directly, so pHint is not touched. The callback looks the
    // manager up again when the reward comes, because the one checked above may be gone by then.
    const bool started = ADSManager::ads && ADSManager::ads->ShowRewardedAd(
                                                [] {
                                                    if (auto* m = CN_GameManager::Instance) m->OnShowHint();
                                                },
                                                false, false);
    if (!started) Toast::Show(kAdNotAvailable);
}

void CN_UIController::OnStoreClicked() {
    Log::Debug("Store Clicked");
    if (store) store->OnShow();
}

void CN_UIController::OnOpenLevelUI() {
    if (levelselect) levelselect->OnShow();
}

void CN_UIController::OnCloseLevelUI() {
    if (levelselect) levelselect->OnClose();
}

void CN_UIController::OnHelpClicked() {
    if (tutorial) tutorial->OnShow();
}

void CN_UIController::SetLevelText(int level) {
    if (pLevelText) pLevelText->text = "LEVEL " + std::to_string(level);
}

void CN_UIController::SetMovementText(int n) {
    if (pMovementText) pMovementText->text = std::to_string(n);
}

void CN_UIController::SetCountNumberText(int max) {
    if (countNumberText) countNumberText->text = "MAX: " + std::to_string(max);
}

void CN_UIController::UpdateHint(int n) {
    // With n = 2 the number reads "2" and the ad icon is hidden. With n = 0 the two swap, and the
    // text is left alone because its holder is hidden.
    if (pIconAdHint) pIconAdHint->SetActive(n <= 0);
    if (pHintNumber) pHintNumber->SetActive(n > 0);
    if (pHintText && n > 0) pHintText->text = std::to_string(n);
}

void CN_UIController::SplashScreen() {
    FlashSplash(0.7f, 0.2f);
}

void CN_UIController::OnShowWinUI() {
    // Activating the popup runs its OnEnable, which pays the coins, so call this once for each
    // win.
    if (win) win->gameObject->SetActive(true);
}

void CN_UIController::SetBgSkin(const SpritePtr& sprite) {
    if (backgroundImage) backgroundImage->sprite = sprite;
}

void CN_UIController::SetSkin(const std::string& skin) {
    auto* manager = CN_GameManager::Instance;
    // The manager's answer comes first. Without one, the shipped skins are searched, starting from
    // the first as the default, so an unknown name still dresses the buttons; only an empty list
    // leaves them unchanged.
    const Skin* s = manager ? manager->GetSkinButton(skin) : nullptr;
    if (!s) {
        const CN_Data& data = CN_Data::Shipped();
        if (data.skins.empty()) return;
        s = &data.skins.front();
        for (const Skin& k : data.skins)
            if (k.skinName == skin) s = &k;
    }
    if (homeBtn) homeBtn->sprite = s->skin.homBtn;
    if (hintBtn) hintBtn->sprite = s->skin.hintBtn;
    if (replayBtn) replayBtn->sprite = s->skin.replayBtn;
    if (previousBtn) previousBtn->sprite = s->skin.backBtn;
    if (storeBtn) storeBtn->sprite = s->skin.storeBtn;
    if (levelBtn) levelBtn->sprite = s->skin.levelBtn;
    if (helpBtn) helpBtn->sprite = s->skin.helpBtn;
}

}  // namespace Velmora::ChainsNumber
