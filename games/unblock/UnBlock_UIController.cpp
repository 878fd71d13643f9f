/*
 * Moves the player between the board, the level select panel and the win popup by turning game
 * objects on and off and sliding them with tweens. Level changes are passed on to
 * Unblock_GameManager, and the ad banner is hidden when the panel opens. OpenLevelSelect and
 * SlideOutLevelSelect move the same panel, so each first kills the tween the other may have left
 * running. A slide-out switches the panel off only at its end.
 */
#include "games/unblock/UnBlock_UIController.h"

#include <algorithm>
#include <string>

#include "ads/ADSManager.h"
#include "games/unblock/Unblock_GameManager.h"
#include "games/unblock/Unblock_Popups.h"
#include "hub/GM_Controller.h"
#include "hub/MenuPanel.h"
#include "platform/input.h"
#include "platform/time.h"
#include "platform/tweens_on.h"

namespace Velmora::Unblock {
namespace {

// Far enough left to be off screen: 1.7 screen widths, counted in canvas units where the canvas
// is wider than the screen has pixels (a small window).
float OffscreenLeft() {
    // With a 540 pixel window and a canvas 1080 units wide this gives -1836; the pixel width alone
    // would give only -918.
    return -1.7f * std::max(static_cast<float>(Screen::width), Canvas::Size().x);
}

}  // namespace

UnBlock_UIController* UnBlock_UIController::Instance() {
    // A failed search is not remembered: the next call looks again, and callers have to accept
    // null until a controller exists.
    if (!instance_) instance_ = FindObjectOfType<UnBlock_UIController>(true);
    return instance_;
}

void UnBlock_UIController::OnDestroy() {
    // Only the registered controller clears the pointer, so destroying another one leaves the one
    // in use reachable.
    if (instance_ == this) instance_ = nullptr;
}

void UnBlock_UIController::Start() {
    instance_ = this;
    Application::targetFrameRate = 60;
    if (LevelSelectUI) LevelSelectUI->SetActive(false);
    GM_Controller::SetEventRecentGame("Unblock");
}

void UnBlock_UIController::SetLevelText(int pLevel) {
    if (levelName) levelName->text = std::to_string(pLevel);
}

void UnBlock_UIController::OnStartupGame() {
    if (inGameUI) inGameUI->SetActive(true);
    // The level holder drops from 100 to 0 while the Home button slides from -800 to -400. Append
    // followed by Join makes both run together, over the same 0.3 seconds.
    auto sequence = Tweens::NewSequence();
    if (levelHolder) {
        levelHolder->anchoredPosition.y = 100;
        TweenPtr drop = Tw::AnchorPos(*levelHolder, {levelHolder->anchoredPosition.x, 0}, 0.3f);
        drop->SetEase(Ease::Linear);
        sequence->Append(drop);
    }
    if (homeButton) {
        Vec3 p = homeButton->localPosition();
        p.x = -800;
        homeButton->SetLocalPosition(p);
        auto home = Tweens::To([t = homeButton] { return t->localPosition().x; },
                               [t = homeButton](float x) {
                                   Vec3 q = t->localPosition();
                                   q.x = x;
                                   t->SetLocalPosition(q);
                               },
                               -400.f, 0.3f);
        // The tween's lambdas hold a bare pointer to the button, so the tween is tied to the life
        // of the button's game object.
        home->SetLink(homeButton->gameObject->AliveToken());
        sequence->Join(home);
    }
    if (levelHolder) sequence->SetLink(levelHolder->gameObject->AliveToken());
}

void UnBlock_UIController::OpenWinUI() {
    if (winUI) winUI->OnShow();
    if (inGameUI) inGameUI->SetActive(false);
}

void UnBlock_UIController::SlideOutLevelSelect() {
    if (!LevelSelectUI) return;
    Transform& panel = LevelSelectUI->transform;
    const float to = OffscreenLeft();
    GameObject* target = LevelSelectUI;
    Tweens::Kill(&panel);
    Tw::AnchorPos(panel, {to, panel.anchoredPosition.y}, 0.25f)->OnComplete([target] {
        target->SetActive(false);
    });
}

void UnBlock_UIController::ClickPlayGame() {
    if (Unblock_GameManager* manager = Unblock_GameManager::Instance()) {
        manager->Clear();
        manager->SetUp(true, false);
    }
    SlideOutLevelSelect();
}

void UnBlock_UIController::OnGameContinue() {
    if (ADSManager::ads) ADSManager::ads->ShowBanner(false);
    SlideOutLevelSelect();
}

void UnBlock_UIController::OpenLevelSelect() {
    if (!LevelSelectUI) return;
    if (ADSManager::ads) ADSManager::ads->HideBanner();
    // A slide-out still under way would go on pulling the panel left and switch it off at its end,
    // just after it was opened.
    Tweens::Kill(&LevelSelectUI->transform);
    // The panel is put off screen before it is switched on, so it does not show for a moment at
    // its old place.
    LevelSelectUI->transform.anchoredPosition = {OffscreenLeft(), 0};
    LevelSelectUI->SetActive(true);
    Tw::AnchorPos(LevelSelectUI->transform, {0, 0}, 0.25f);
}

void UnBlock_UIController::MENU_StartPlayingGame() {
    if (!LevelSelectUI) return;
    LevelSelectUI->SetActive(true);
    if (ADSManager::ads) ADSManager::ads->HideBanner();
    // The pointers are copied into locals because the nested callbacks run later and capture these
    // values instead of the controller.
    GameObject* panel = LevelSelectUI;
    Transform* restart = restartButton;
    Transform* skip = skipButton;
    // The short scale tween of the controller is only a timer.
    Tw::Scale(transform(), 1.f, 0.1f)->OnComplete([panel, restart, skip] {
        Tw::AnchorPos(panel->transform, {-1728, 0}, 0.25f)->OnComplete([panel, restart, skip] {
            panel->SetActive(false);
            auto sequence = Tweens::NewSequence();
            auto slideX = [](Transform* t, float from, float to) {
                Vec3 p = t->localPosition();
                p.x = from;
                t->SetLocalPosition(p);
                auto tween = Tweens::To([t] { return t->localPosition().x; },
                                        [t](float x) {
                                            Vec3 q = t->localPosition();
                                            q.x = x;
                                            t->SetLocalPosition(q);
                                        },
                                        to, 0.2f);
                tween->SetLink(t->gameObject->AliveToken());
                return tween;
            };
            // slideX puts its button at the start position as soon as it is called; the sequence
            // then moves both inwards together for 0.2 seconds.
            if (restart) sequence->Append(slideX(restart, -500, -255));
            if (skip) sequence->Join(slideX(skip, 500, 255));
        });
    });
}

void UnBlock_UIController::OnRestartClicked() {
    if (Unblock_GameManager* manager = Unblock_GameManager::Instance()) manager->OnRestart();
}

void UnBlock_UIController::OnSkipClicked() {
    if (Unblock_GameManager* manager = Unblock_GameManager::Instance()) manager->OnSkip();
}

void UnBlock_UIController::OnHomeClicked() {
    if (MenuPanel::openMenu) MenuPanel::openMenu();
}

}  // namespace Velmora::Unblock
