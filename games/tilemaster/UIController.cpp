/*
 * Runs the panels, buttons and labels around the board and passes the player's choices on to
 * Board. The win and lose panels use isShow to open once per showing, and their OnDisable clears
 * it again. Paths that start a level reset the object pool and then call GenerateLevel; those that
 * move on set the raised level number in between. Put-backs are free while putbackTimes lasts,
 * after which they go through a rewarded ad, as skipping a level does from the start.
 */
#include "games/tilemaster/UIController.h"

#include <algorithm>
#include <cstdio>

#include "ads/ADSManager.h"
#include "games/kit/WinScreen.h"
#include "games/kit/look/KitUI.h"
#include "games/tilemaster/Board.h"
#include "games/tilemaster/GoalTarget.h"
#include "hub/GM_Analytics.h"
#include "hub/GM_Rate.h"
#include "hub/GM_Utils.h"
#include "hub/MenuPanel.h"
#include "hub/SoundManager.h"
#include "platform/log.h"
#include "platform/tweens_on.h"

namespace Velmora::Tilemaster {
namespace {

// Takes a pointer to a SoundManager member, so callers can name a clip without holding an
// instance; with no instance nothing plays.
void PlaySound(AudioClipPtr SoundManager::*clip) {
    if (SoundManager* s = SoundManager::Instance()) s->PlayVFX(s->*clip);
}

// Notices and the lose panel drop in from above with a bounce and leave downward, 0.5 s each.
void DropIn(GameObject* popup, Transform* content) {
    Kit::UI::SlidePanelIn(popup, content, 1000, 0.5f, Ease::OutBounce);
}
void DropOut(GameObject* popup, Transform* content, std::function<void()> then = {}) {
    Kit::UI::SlidePanelOut(popup, content, -1500, 0.5f, std::move(then));
}

}  // namespace

std::string LevelLabel(int level) {
    // Three digits is a minimum width, so 1234 is printed whole; even the longest int, 11
    // characters, fits the buffer.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", level);
    return std::string("LEVEL ") + digits;
}

// ---- Popup ----

void Popup::OnShow() {
    DropIn(gameObject, content);
}

void Popup::Close() {
    DropOut(gameObject, content);
}

// ---- WinComponent ----

void WinComponent::OnShow() {
    // A second call while the panel is open would pay the 100 coins and report the win again.
    if (isShow) return;
    isShow = true;
    ++shownCount;
    GM_Utils::COIN += 100;
    PlaySound(&SoundManager::Tilemaster_win);
    const int level = Board::Instance ? Board::Instance->levelCurrent : 0;
    GM_Analytics::OnWinGame("tile_master", level, 0);
    gameObject->SetActive(true);
    isShow = true;  // activation does not clear it
    // The button starts at zero size and is grown by the delayed call below. A tween left from an
    // earlier showing is killed first, or it would go on changing the scale.
    if (buttonNextPlay) {
        Tweens::Kill(buttonNextPlay);
        buttonNextPlay->localScale = {0, 0, 1};
    }
    if (banner) {
        Tweens::Kill(banner);
        // The card is settled before the banner is moved up to 1000, and the height it returns,
        // not startBanner.y, is where the slide ends.
        const Kit::WinRest rest = Kit::SettleWinCard(banner, startBanner.y);
        banner->anchoredPosition = {0, 1000};
        Tw::AnchorPos(*banner, {startBanner.x, rest.y}, 0.25f);
    }
    if (winEffect) {
        winEffect->gameObject->SetActive(true);
        winEffect->Play();
    }
    // The button waits until the banner's 0.25 s slide is over. The lambda holds a bare this, so
    // the delay is linked to the component's alive token.
    Tweens::Delay(0.75f, [this] {
        if (buttonNextPlay) Tw::Scale(*buttonNextPlay, Vec3{1, 1, 1}, 0.25f)->SetEase(Ease::OutBounce);
    })->SetLink(AliveToken());
}

bool WinComponent::Settled() const {
    // Both tests are needed: before the delay ends no tween runs but the scale is still 0, and
    // during the bounce the scale can touch 1 before the tween is over.
    return isShow && buttonNextPlay && buttonNextPlay->localScale.x > 0.99f &&
           !Tweens::IsTweening(buttonNextPlay);
}

void WinComponent::NextPlay() {
    Board* b = Board::Instance;
    gameObject->SetActive(false);
    if (!b) return;
    PoolingSystem::Instance()->ResetPool();
    b->SetPLevel(b->levelCurrent + 1);
    b->GenerateLevel();
}

// ---- LoseComponent ----

void LoseComponent::OnShow() {
    // Keeps one loss from being counted and reported twice while the panel is open.
    if (isShow) return;
    ++shownCount;
    const int level = Board::Instance ? Board::Instance->levelCurrent : 0;
    GM_Analytics::OnLoseGame("tile_master", level);
    PlaySound(&SoundManager::Tilemaster_lose);
    gameObject->SetActive(true);
    isShow = true;
    DropIn(gameObject, content);
}

void LoseComponent::Replay() {
    // The board is looked up when the callback runs, not when the button is pressed, so a board
    // gone by then is simply skipped. The level number stays, so the same level is built again.
    DropOut(gameObject, content, [] {
        if (Board* b = Board::Instance) {
            PoolingSystem::Instance()->ResetPool();
            b->GenerateLevel();
        }
    });
}

void LoseComponent::Revive() {
    // Unlike Replay, this keeps the board in play: no pool reset and no new level, only a request
    // to release 5 tiles.
    DropOut(gameObject, content, [] {
        PlaySound(&SoundManager::Tilemaster_reward);
        if (Board* b = Board::Instance) b->ReleaseSomeTiles(5);
    });
}

// ---- UIController ----

void UIController::SetMaxTiles(int tiles) {
    // At least 1, because UpdateFilled divides by it.
    MaxTiles = std::max(1, tiles);
}

void UIController::UpdateFilled(int current) {
    if (!filled) return;
    // With 30 of 90 the share is a third and the bar goes to about 177 of its 530 units; a count
    // above MaxTiles stays at full width.
    const float share = static_cast<float>(std::min(current, MaxTiles)) / static_cast<float>(MaxTiles);
    Tweens::Kill(&filled->transform());
    Tw::SizeDelta(filled->transform(), {530 * share, 28}, 0.2f);
}

void UIController::SetLevelName(int pLevel) {
    if (levelName) levelName->text = LevelLabel(pLevel);
    // Besides the label, this refills the free put-backs, so calling it in the middle of a level
    // would hand out three more.
    putbackTimes = 3;
    if (putbackText) putbackText->text = "3";
}

void UIController::CheckPutbackButton() {
    if (!putbackImg) return;
    // Only the colour changes here; PutbackButton makes its own check before it acts.
    const bool can = board && board->play.CanPutBack();
    putbackImg->color = can ? Color::White() : putbackInactive;
}

void UIController::PutbackButton() {
    if (!board) return;
    if (putbackTimes > 0) {
        CheckPutbackButton();
        if (!board->play.CanPutBack()) {
            if (cannotbackthismovment) cannotbackthismovment->OnShow();
            Log::Error("You cannot back this movement");
            return;
        }
        // Counted only after the check above, so a refused press costs nothing. The label runs 2,
        // 1 and then "Ad".
        putbackTimes -= 1;
        if (putbackText) putbackText->text = putbackTimes > 0 ? std::to_string(putbackTimes) : "Ad";
        board->Putback();
        CheckPutbackButton();
        return;
    }
    if (!ADSManager::ads) return;
    // The reward leaves putbackTimes at 0, so the next press asks for an ad again.
    auto reward = [this] {
        PlaySound(&SoundManager::Tilemaster_reward);
        if (board) board->Putback();
        CheckPutbackButton();
    };
    if (!ADSManager::ads->ShowRewardedAd(reward, false, true) && noads) noads->OnShow();
}

void UIController::ResetGame() {
    if (!board) return;
    if (winUI) winUI->gameObject->SetActive(false);
    if (loseUI) loseUI->gameObject->SetActive(false);
    PoolingSystem::Instance()->ResetPool();
    board->GenerateLevel();
}

void UIController::NextLevel() {
    if (!ADSManager::ads) return;
    // The level changes only inside the reward callback; pressing the button does not move on by
    // itself.
    auto reward = [this] {
        if (!board) return;
        if (winUI) winUI->gameObject->SetActive(false);
        if (loseUI) loseUI->gameObject->SetActive(false);
        PoolingSystem::Instance()->ResetPool();
        board->SetPLevel(board->levelCurrent + 1);
        board->GenerateLevel();
    };
    if (!ADSManager::ads->ShowRewardedAd(reward, false, true) && noads) noads->OnShow();
}

void UIController::Home() {
    if (MenuPanel::openMenu) MenuPanel::openMenu();
}

void UIController::OpenRate() {
    // Cloned on first use and kept, so later presses reopen the same box.
    if (!ratebox && canvas) ratebox = GM_Rate::CreateFromTemplate(canvas);
    if (ratebox) ratebox->Open();
}

void UIController::ShowMissingLevel(int level) {
    if (levelName) levelName->text = LevelLabel(level);
    if (missingText)
        missingText->text = "Level " + std::to_string(level) +
                            " is not here yet.\nYou have played every level there is: well done!";
    if (missingLevel) missingLevel->SetActive(true);
}

void UIController::HideMissingLevel() {
    if (missingLevel) missingLevel->SetActive(false);
}

}  // namespace Velmora::Tilemaster
