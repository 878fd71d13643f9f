/*
 * Runs the screens over the board: popups, win screen, settings, level list and stores. Button
 * handlers on the controller either open or close a screen or hand the request to the game
 * manager, and they do nothing when the screen or manager is absent. Sliding and scaling panels
 * share one pattern: activate the object, then animate in; animate out, then deactivate it. After
 * a win, the popup pays the coins, and its next button clears the board's pool, picks the next
 * level and has the manager set it up, in that order.
 */
#include "games/sortball/SortBall_UIController.h"

#include "games/kit/WinScreen.h"
#include "games/sortball/SortBall_GameManager.h"
#include "games/sortball/SortBall_LevelSelectedUI.h"
#include "games/sortball/SortBall_Pooling.h"
#include "games/sortball/SortBall_SoundManager.h"
#include "games/sortball/SortBall_StoreManager.h"
#include "games/sortball/rules/SortBall_Texts.h"
#include "hub/GM_Analytics.h"
#include "hub/GM_Utils.h"
#include "hub/MenuPanel.h"
#include "platform/device.h"
#include "platform/routine.h"
#include "platform/tweens_on.h"

namespace Velmora::SortBall {

// ---- pressed-button effect ----

void SortBall_AnimationButton::OnPointerDown(PointerEventData&) {
    if (auto* sound = SortBall_SoundManager::Instance) sound->PlayButton();
    Transform* t = &transform();
    Tweens::Kill(t);
    // Reset after the kill, since a press during the last bounce would otherwise start from a
    // half-grown button.
    t->localScale = {1, 1, 1};
    Tw::Scale(*t, 1.1f, 0.05f)->OnComplete([t] { Tw::Scale(*t, 1.0f, 0.05f); });
}

// ---- message popup ----

void SortBall_Popup::OnShow(const std::string& notify, std::function<void()> action) {
    ac = std::move(action);
    // An empty message keeps the text already in the popup, which is how the level 1 tutorial is
    // shown.
    if (!notify.empty() && notifyText) notifyText->text = notify;
    gameObject->SetActive(true);
    if (content) {
        Tweens::Kill(content);
        content->localScale = {0, 0, 0};
        Tw::Scale(*content, 1.0f, 0.2f);
    }
}

void SortBall_Popup::SetIcon(Kit::Art::Icon kind) {
    if (icon) icon->sprite = Kit::Art::IconSprite(kind, 150, accent);
}

void SortBall_Popup::OnOKClick() {
    // The action is taken out of the field before it runs, so a second press during the 0.2 s
    // closing animation finds nothing to repeat.
    auto action = std::move(ac);
    ac = nullptr;
    if (action) action();
    OnClose();
}

// Closing this way does not run or clear a waiting action; the next OnShow replaces it.
void SortBall_Popup::OnClose() {
    GameObject* self = gameObject;
    if (!content) {
        self->SetActive(false);
        return;
    }
    Tweens::Kill(content);
    Tw::Scale(*content, 0.0f, 0.2f)->OnComplete([self] { self->SetActive(false); });
}

void SortBall_PopupController::ShowNotify(const std::string& data, std::function<void()> ac) {
    ShowNotice(data, std::move(ac), Kit::Art::Icon::Hint);
}
// The message helpers all end here, and without a popup the message and its action are dropped.
void SortBall_PopupController::ShowNotice(const std::string& data, std::function<void()> ac,
                                          Kit::Art::Icon icon) {
    if (!popup) return;
    popup->SetIcon(icon);
    popup->OnShow(data, std::move(ac));
}
void SortBall_PopupController::ShowTutorialLevel1() {
    if (tutorialLevel1) tutorialLevel1->OnShow("", nullptr);
}
void SortBall_PopupController::ShowCannotAddMoreTube() {
    ShowNotice(kCannotAddMoreTubeText, nullptr, Kit::Art::Icon::Plus);
}
void SortBall_PopupController::ShowCannotBackMovement() {
    ShowNotice(kCannotBackMovementText, nullptr, Kit::Art::Icon::Undo);
}
void SortBall_PopupController::ADSNotExist() {
    ShowNotice(kAdNotAvailableText, nullptr, Kit::Art::Icon::Video);
}

// ---- win popup ----

void SortBall_PopupWin::OnShow() {
    GM_Analytics::OnWinGame(kAnalyticsName, SortBall_GameManager::pLevel, 0);
    gameObject->SetActive(true);
    isShowing = true;
    if (levelText) levelText->text = LevelLabel(SortBall_GameManager::pLevel);
    if (auto* sound = SortBall_SoundManager::Instance) sound->PlayWinGame();
    Kit::PopInBounce(nextBtn, 0.6f);
    Kit::GrowInTurn(star, 0.3f, Ease::Linear, gameObject->AliveToken());
    // Each call pays the coins again, so the popup must be shown once per win.
    GM_Utils::COIN += kWinCoins;
    if (coinText) coinText->text = "+" + std::to_string(kWinCoins);
}

// Also empties the ball pool, so the board has to be set up again afterwards.
void SortBall_PopupWin::Close() {
    isShowing = false;
    gameObject->SetActive(false);
    if (SortBall_Pooling::Instance) SortBall_Pooling::Instance->ResetPool();
}

void SortBall_PopupWin::NextClickButton() {
    if (!isShowing) return;  // one press moves on once
    isShowing = false;
    auto* ui = SortBall_UIController::Instance;
    if (!ui) return;
    // The coroutine runs on the controller because Close deactivates the popup's own object. The
    // popup is passed as an argument, not captured: arguments are kept in the coroutine's frame,
    // while captures would die with the temporary lambda at the first wait.
    ui->StartCoroutine([](SortBall_PopupWin* self) -> Routine {
        co_await WaitForSeconds{0.1f};
        self->Close();
        // From level 1 this asks for level 2 and stays there. Further on, the player goes to the
        // newest unlocked level: after replaying level 5 with levelUnlocked at 9, it asks for 6
        // and then for 9.
        SortBall_GameManager::SetLevelCurrent(SortBall_GameManager::pLevel + 1);
        if (SortBall_GameManager::pLevel > 2)
            SortBall_GameManager::SetLevelCurrent(SortBall_GameManager::levelUnlocked);
        if (auto* manager = SortBall_GameManager::Instance) manager->SetUp(true, false);
    }(this));
}

// ---- settings ----

void SortBall_Settings::OnEnable() {
    // Read again on each enable, so the icon matches the switch even if it changed while the panel
    // was hidden.
    if (musicIcon) musicIcon->sprite = SortBall_SoundManager::MUSIC() ? on : off;
}

void SortBall_Settings::OnShow() {
    gameObject->SetActive(true);
    if (!content) return;
    Tweens::Kill(content);
    // Starts 1.6 canvas heights below the resting place, so the distance follows the screen: a
    // canvas 1920 high gives -3072.
    content->anchoredPosition.y = -1.6f * Canvas::Size().y;
    Tw::AnchorPos(*content, {content->anchoredPosition.x, 0}, 0.25f);
}

void SortBall_Settings::OnClose() {
    GameObject* self = gameObject;
    if (!content) {
        self->SetActive(false);
        return;
    }
    Tweens::Kill(content);
    Tw::AnchorPos(*content, {content->anchoredPosition.x, -1.6f * Canvas::Size().y}, 0.25f)
        ->OnComplete([self] { self->SetActive(false); });
}

void SortBall_Settings::OnClickMusicButton() {
    // The switch is changed first, because the icon below is chosen by reading it back.
    SortBall_SoundManager::SetMUSIC(!SortBall_SoundManager::MUSIC());
    if (musicIcon) musicIcon->sprite = SortBall_SoundManager::MUSIC() ? on : off;
}

void SortBall_Settings::OnClickPolicy() {
    if (!policyUrl.empty()) Device::OpenURL(policyUrl);
}

// ---- the game screen ----

void SortBall_UIController::SplashFade() {
    FlashSplash(0.5f, 0.2f);
}

void SortBall_UIController::ShowLevelSelected() {
    SplashFade();
    if (levelSelectedUI) levelSelectedUI->gameObject->SetActive(true);
}

void SortBall_UIController::CloseLevelSelect() {
    if (levelSelectedUI) levelSelectedUI->gameObject->SetActive(false);
}

void SortBall_UIController::BackGameOnClick() {
    CloseLevelSelect();
    SplashFade();
}

void SortBall_UIController::ShowTutorial() {
    CloseLevelSelect();
    ShowTutlv1();
}

void SortBall_UIController::ShowTutlv1() {
    if (popupController) popupController->ShowTutorialLevel1();
}

void SortBall_UIController::ShowSettings() {
    if (settings) settings->OnShow();
}

void SortBall_UIController::OpenStoreUI() {
    if (storeBallUI) storeBallUI->OnShow();
}
void SortBall_UIController::CloseStoreUI() {
    if (storeBallUI) storeBallUI->OnClose();
}
void SortBall_UIController::OpenStoreBackgroundUI() {
    if (storeBackgroundUI) storeBackgroundUI->OnShow();
}
void SortBall_UIController::CloseStoreBackgroundUI() {
    if (storeBackgroundUI) storeBackgroundUI->OnClose();
}

// Both stores are redrawn, so a skin button need not know which one it belongs to. A store that
// has no buttons yet is left as it is.
void SortBall_UIController::RefreshStore() {
    if (storeBallUI) storeBallUI->RefreshSkinStore();
    if (storeBackgroundUI) storeBackgroundUI->RefreshSkinStore();
}

void SortBall_UIController::AddTubeOnClick() {
    if (auto* manager = SortBall_GameManager::Instance) manager->AddTube();
}

void SortBall_UIController::RewindPlayOnClick() {
    if (auto* manager = SortBall_GameManager::Instance) manager->BackRewind();
}

void SortBall_UIController::ReplayGameOnClick() {
    // Replay can be pressed with the win popup still open, so that is closed first. The pool reset
    // that follows is needed when no win popup was showing, and comes before SetUp builds the
    // level again.
    if (winPopup && winPopup->gameObject->activeSelf()) winPopup->Close();
    if (SortBall_Pooling::Instance) SortBall_Pooling::Instance->ResetPool();
    if (auto* manager = SortBall_GameManager::Instance) manager->SetUp(false, false);
}

void SortBall_UIController::BackToGameHub() {
    StartCoroutine([]() -> Routine {
        co_await WaitForSeconds{0.1f};
        // Looked up after the wait, so what counts is whether a menu opener is set at that moment.
        if (MenuPanel::openMenu) MenuPanel::openMenu();
    }());
}

void SortBall_UIController::ShowPopup(const std::string& v) {
    if (popupController) popupController->ShowNotify(v, nullptr);
}

void SortBall_UIController::ShowUIWin() {
    if (winPopup) winPopup->OnShow();
}

}  // namespace Velmora::SortBall
