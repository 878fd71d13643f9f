/*
 * Runs the win panel and the reveal of its stars. OnShow pays the coins, records the win, takes
 * the board's display under the panel and stores the next level number; NextClick gives the board
 * back, has it generated again and closes the panel. starFxController is a separate countdown that
 * starts afresh when enabled and shows one star each time it runs out.
 */
#include "games/jigsaw/WinComponent.h"

#include "ads/ADSManager.h"
#include "games/jigsaw/Board.h"
#include "games/jigsaw/UIBurst.h"
#include "games/jigsaw/rules/Jigsaw_Level.h"
#include "games/kit/WinScreen.h"
#include "hub/GM_Analytics.h"
#include "hub/GM_Utils.h"
#include "hub/SoundManager.h"
#include "hub/Toast.h"
#include "hub/app_shell.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "platform/tweens_on.h"

namespace Velmora::Jigsaw {

// Rewinds the whole reveal, so a panel shown again starts with its stars hidden. The entries of
// starFX must not be null.
void starFxController::OnEnable() {
    for (GameObject* star : starFX) star->SetActive(false);
    currentEa = 0;
    isEnd = false;
    currentDelay = delay;
}

// With a delay of 0.28 s and three stars they appear at about 0.28, 0.56 and 0.84 s; the fourth
// time the countdown runs out it only sets isEnd.
void starFxController::Update() {
    if (isEnd) return;
    currentDelay -= Time::deltaTime;
    if (currentDelay > 0) return;
    // The smaller of ea and the list's size is the limit, so a short list is never indexed past
    // its end.
    if (currentEa >= ea || currentEa >= static_cast<int>(starFX.size())) {
        isEnd = true;
        return;
    }
    currentDelay = delay;
    GameObject* star = starFX[static_cast<size_t>(currentEa)];
    star->SetActive(true);
    star->transform.localScale = {0.2f, 0.2f, 1};
    Tw::Scale(star->transform, Vec3{1, 1, 1}, 0.25f)->SetEase(Ease::OutBack);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayVFX(sound->bell);
    ++currentEa;
}

// Pays and reports the win on each call, so it must run once per won level.
void WinComponent::OnShow(Transform* board) {
    Board* b = Board::Instance();
    const int level = b ? b->level : 1;
    GM_Utils::AddCoin(kWinCoins);
    if (textCoinGet) textCoinGet->text = "+" + std::to_string(kWinCoins);
    GM_Analytics::OnWinGame(kGameKey, level, 0);
    gameObject->SetActive(true);
    isShowing = true;
    if (board && boardPreview) {
        // Ends earlier tweens on the display, which would otherwise compete with the shrink and
        // the move to the centre.
        Tweens::Kill(board);
        board->SetParent(boardPreview, true);
        Tw::Scale(*board, Vec3{0.5f, 0.5f, 1}, 0.4f);
        Tw::LocalMove(*board, Vec3{0, 0, 0}, 0.4f);
    }
    if (effectCoin) effectCoin->Play();
    // Uses the level read at the top: winning level 7 stores 8.
    if (b) b->SetPLevel(level + 1);
    Kit::GrowInTurn(rects, 0.2f, std::nullopt, AliveToken());
}

void WinComponent::Plus99Coins() {
    const std::weak_ptr<void> alive = AliveToken();
    const bool shown = ADSManager::ads && ADSManager::ads->ShowRewardedAd(
                                              [this, alive] {
                                                  // Paid before the alive test: the player has earned
                                                  // the coins even if the panel is gone by now. Only
                                                  // the lines after the test touch members.
                                                  GM_Utils::AddCoin(kWinCoins);
                                                  if (alive.expired()) return;
                                                  if (effectCoin) {
                                                      // The burst from OnShow may still be in the air, so
                                                      // it is cleared before it plays again.
                                                      effectCoin->Stop();
                                                      effectCoin->Play();
                                                  }
                                                  if (textCoinGet)
                                                      textCoinGet->text = "+" + std::to_string(2 * kWinCoins);
                                              },
                                              true, false);
    if (!shown) Toast::Show("ADS is not available, try again!");
}

void WinComponent::NextClick() {
    Board* board = Board::Instance();
    if (board) {
        // OnShow hung the display under this panel, so it goes back before the board is rebuilt
        // and the panel switched off.
        board->ResetParent();
        board->GenerateBoard();
    }
    isShowing = false;
    gameObject->SetActive(false);
}

void WinComponent::Share() {
    Shell::ShareText("This game is awesome " + Settings::Current().storeUrl);
}

}  // namespace Velmora::Jigsaw
