/*
 * Runs the screens around the board and the two doors that hide it while something changes behind
 * them. CloseDoor, OpenDoor and SequenceCloseAndOpen each stop the doors' running tweens before
 * starting their own. Work that must happen behind shut doors waits in whileClosed_, and
 * TakeWhileClosed empties it before the work runs, so it cannot run twice. Several button handlers
 * wait a moment through ActionDelay, then call the manager or move the doors.
 */
#include "games/tumbleway/TW_UIController.h"

#include <charconv>
#include <utility>

#include "ads/ADSManager.h"
#include "games/tumbleway/TW_GameManager.h"
#include "games/tumbleway/TW_LevelSelected.h"
#include "games/tumbleway/TW_Win.h"
#include "games/tumbleway/rules/Level.h"
#include "hub/MenuPanel.h"
#include "platform/settings.h"
#include "platform/tweens_on.h"

namespace Velmora::Tumbleway {
namespace {

// Door halves move along their local x in units of their own x scale.
float LocalX(const Transform& t) {
    return t.anchoredPosition.x;
}
TweenPtr DoorTo(Transform& t, float multiple, float duration) {
    Transform* p = &t;
    // The halves' x scales have opposite signs, so one multiple sends them opposite ways: scales 1
    // and -1 at kClosedAt give x 2.52 and -2.52.
    float to = t.localScale.x * multiple;
    return Tw::Bind(Tweens::To([p] { return p->anchoredPosition.x; },
                               [p](float v) { p->anchoredPosition.x = v; }, to, duration),
                    p, t.gameObject);
}

TW_GameManager* Manager() {
    return TW_GameManager::Instance;
}

}  // namespace

bool TW_UIController::DebugEntryAllowed() {
    if (ADSManager::ads && ADSManager::ads->isDebug) return true;
    return Settings::Current().isDebug;
}

void TW_UIController::Update() {
    if (levelSelectedObject) {
        // Checked every frame, so a debug switch shows or hides the entry without reopening the
        // screen.
        bool show = DebugEntryAllowed();
        if (levelSelectedObject->activeSelf() != show) levelSelectedObject->SetActive(show);
    }
}

void TW_UIController::UpdateTextLevel(int level) {
    if (nameLevel) nameLevel->text = "LEVEL " + std::to_string(level);
    auto set = [](Button* button, bool enabled, const SpritePtr& on, const SpritePtr& off) {
        if (!button) return;
        button->interactable = enabled;
        if (auto* image = button->GetComponent<UIImage>(); image && on && off)
            image->sprite = enabled ? on : off;
    };
    set(backButton, level > 1, backOn, backOff);
    set(skipButton, level < kLevelCount, skipOn, skipOff);
}

void TW_UIController::UpdateMovementCount(int value) {
    if (movementCount) movementCount->text = std::to_string(value);
}

void TW_UIController::ActionDelay(std::function<void()> ac, float time) {
    // A scale tween of the controller's own object to 1 serves as the timer.
    Tw::Scale(transform(), 1.f, time)->OnComplete([ac] {
        if (ac) ac();
    });
}

void TW_UIController::StopDoors() {
    if (windowLeft) Tweens::Kill(windowLeft);
    if (windowRight) Tweens::Kill(windowRight);
}

std::function<void()> TW_UIController::TakeWhileClosed() {
    // Emptied before the caller runs the action, since that action may close the doors and store a
    // new one.
    return std::exchange(whileClosed_, nullptr);
}

void TW_UIController::CloseDoor(std::function<void()> ac1) {
    auto owed = TakeWhileClosed();
    StopDoors();
    // An interrupted closing's action goes first. Stored together, both are passed on if this
    // closing is interrupted too.
    auto action = [owed, ac1] {
        if (owed) owed();
        if (ac1) ac1();
    };
    if (!windowLeft || !windowRight) {
        action();
        return;
    }
    whileClosed_ = action;
    // The left half alone reports the closing, as both halves take the same time.
    DoorTo(*windowLeft, kClosedAt, 0.5f)->OnComplete([this] {
        if (auto closed = TakeWhileClosed()) closed();
    });
    DoorTo(*windowRight, kClosedAt, 0.5f);
}

void TW_UIController::OpenDoor(std::function<void()> ac2) {
    auto owed = TakeWhileClosed();
    StopDoors();
    // Run before the win check: the owed action may be what shows the win screen, and then the
    // doors must close again.
    if (owed) owed();
    if (win && win->gameObject->activeSelf()) {
        // The win screen keeps the doors shut until it is left (pause or the picker closed over it).
        CloseDoor(std::move(ac2));
        return;
    }
    if (!windowLeft || !windowRight) {
        if (ac2) ac2();
        return;
    }
    DoorTo(*windowLeft, kOpenAt, 1.f)->OnComplete([ac2] {
        if (ac2) ac2();
    });
    DoorTo(*windowRight, kOpenAt, 1.f);
}

void TW_UIController::SequenceCloseAndOpen(std::function<void()> ac1, std::function<void()> ac2) {
    // A level change supersedes what an earlier closing was for (the last level's win screen,
    // a screen asked for before the change, an earlier level's set-up).
    TakeWhileClosed();
    StopDoors();
    if (!windowLeft || !windowRight) {
        if (ac1) ac1();
        if (ac2) ac2();
        return;
    }
    // Kept in the member rather than in the sequence, so a CloseDoor or OpenDoor that stops the
    // change midway still runs ac1.
    whileClosed_ = ac1;
    auto sequence = Tweens::NewSequence();
    sequence->Append(DoorTo(*windowLeft, kClosedAt, 0.3f));
    sequence->Join(DoorTo(*windowRight, kClosedAt, 0.3f));
    sequence->AppendCallback([this] {
        if (auto action = TakeWhileClosed()) action();
    });
    sequence->AppendInterval(0.1f);
    // Going through OpenDoor keeps the doors shut if the win screen is active by then.
    sequence->OnComplete([this, ac2] { OpenDoor(ac2); });
    sequence->SetLink(gameObject->AliveToken());
    // The target lets StopDoors reach the whole sequence through the left half; otherwise a
    // replaced change could still run its later steps.
    sequence->SetTarget(windowLeft);
}

bool TW_UIController::DoorsOpen() const {
    // A screen without doors counts as open here and as not closed in DoorsClosed.
    if (!windowLeft || !windowRight) return true;
    return !Tweens::IsTweening(windowLeft) &&
           std::abs(LocalX(*windowLeft) - windowLeft->localScale.x * kOpenAt) < 1e-3f;
}

bool TW_UIController::DoorsClosed() const {
    if (!windowLeft || !windowRight) return false;
    return !Tweens::IsTweening(windowLeft) &&
           std::abs(LocalX(*windowLeft) - windowLeft->localScale.x * kClosedAt) < 1e-3f;
}

void TW_UIController::OpenWin() {
    CloseDoor([this] {
        // The manager goes first, so its credit is in place when the screen rises.
        if (Manager()) Manager()->OnWinShown();
        if (win) win->OnShow();
    });
}

void TW_UIController::OnClickShowLevelSelected() {
    CloseDoor([this] {
        if (levelSelected) levelSelected->OnShow();
    });
}

void TW_UIController::OpenPause() {
    if (!pauseScreen) return;
    pauseScreen->SetActive(true);
    if (buttonContinue) {
        Tweens::Kill(buttonContinue);
        buttonContinue->localScale = {0, 0, 0};
    }
    ActionDelay(
        [this] {
            CloseDoor([this] {
                if (buttonContinue) Tw::Scale(*buttonContinue, 1.f, 0.3f);
            });
        },
        0.1f);
}

void TW_UIController::ContinueGame() {
    ActionDelay(
        [this] {
            // The pause screen goes and the doors open only after the button has shrunk away.
            auto hide = [this] {
                if (pauseScreen) pauseScreen->SetActive(false);
                OpenDoor(nullptr);
            };
            if (buttonContinue) {
                Tweens::Kill(buttonContinue);
                Tw::Scale(*buttonContinue, 0.f, 0.3f)->OnComplete(hide);
            } else {
                hide();
            }
        },
        0.1f);
}

void TW_UIController::Next() {
    if (!ADSManager::ads) return;
    // The ad may finish after this object is gone, so the callback tests a weak token before
    // touching it.
    std::weak_ptr<void> alive = AliveToken();
    ADSManager::ads->ShowRewardedAd(
        [this, alive] {
            if (alive.expired()) return;
            ActionDelay(
                [] {
                    if (Manager()) Manager()->NextLevel();
                },
                0.1f);
        },
        false, false);
}

void TW_UIController::Back() {
    ActionDelay(
        [] {
            if (Manager()) Manager()->PreviousLevel();
        },
        0.1f);
}

void TW_UIController::PreviousMovement() {
    ActionDelay(
        [] {
            if (Manager()) Manager()->OnPreviousMovement();
        },
        0.1f);
}

void TW_UIController::GoToLevel() {
    if (!levelField || !Manager()) return;
    const std::string& text = levelField->text;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12a" stops early and " 7" fails at the space, so both are
    // ignored.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return;
    if (value > kLevelCount) return;
    Manager()->GoToLevel(value, true);
}

void TW_UIController::OpenSplashScreen() {
    if (!splash) return;
    splash->gameObject->SetActive(true);
    splash->color.a = 0.7f;
    Tw::Fade(*splash, 0.f, 0.2f);
}

void TW_UIController::Home() {
    if (ADSManager::ads) ADSManager::ads->HideBanner();
    if (MenuPanel::openMenu) MenuPanel::openMenu();
}

}  // namespace Velmora::Tumbleway
