/*
 * Closes a game: pays the score as coins, keeps the best score, then runs a timed sequence that
 * moves the real board into the result screen as its picture. isShow guards the payment, so a
 * second OnShow before Replay does nothing. ready turns true only when the sequence has finished,
 * and Replay hands the board back through ReplayGame.
 */
#include "games/blockpuzzle/EndGameComponent.h"

#include <algorithm>

#include "ads/ADSManager.h"
#include "games/blockpuzzle/BoardManager.h"
#include "games/blockpuzzle/UIController.h"
#include "hub/GM_Analytics.h"
#include "hub/GM_Utils.h"
#include "hub/MenuPanel.h"
#include "hub/SoundManager.h"
#include "hub/Toast.h"
#include "hub/app_shell.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/tweens_on.h"

namespace Velmora::BlockFit {

void EndGameComponent::OnShow() {
    if (isShow) return;
    BoardManager* board = boardManager ? boardManager : BoardManager::Instance;
    const int score = board ? board->SCORE() : 0;
    GM_Utils::COIN += score;
    paid = score;
    const int best = std::max(score, PlayerPrefs::GetInt(BoardManager::BEST, 0));
    PlayerPrefs::SetInt(BoardManager::BEST, best);
    GM_Analytics::OnWinGame("block_puz", 0, 0);
    isShow = true;
    ready = false;
    ++shown;
    if (board) ++board->gamesEnded;
    if (scoreText) scoreText->text = std::to_string(score);
    if (bestText) bestText->text = "BEST " + std::to_string(best);
    if (rewardText) rewardText->text = "+" + std::to_string(score);
    gameObject->SetActive(true);
    StartCoroutine(ShowSequence());
}

Routine EndGameComponent::ShowSequence() {
    for (Transform* word : NoSpaceLeftTexts) word->localScale = {0, 0, 0};
    if (content) content->SetActive(false);
    if (textParent) textParent->SetActive(true);
    co_await WaitForSeconds{2.f};
    SequencePtr words = Tweens::NewSequence();
    for (Transform* word : NoSpaceLeftTexts)
        words->Append(Tw::Scale(*word, 1.f, 0.1f)->SetEase(Ease::OutBack).shared_from_this());
    // Words grow one after another, 0.1 seconds each, so three words need 0.3; this wait has to
    // follow the tween length above.
    co_await WaitForSeconds{0.1f * float(NoSpaceLeftTexts.size())};
    if (SoundManager* s = SoundManager::Instance()) s->PlayVFX(s->Jigsaw_winGame);
    for (Transform* button : Buttons) button->localScale = {0, 0, 0};
    co_await WaitForSeconds{0.5f};
    if (textParent) textParent->SetActive(false);
    if (content) content->SetActive(true);
    BoardManager* board = boardManager ? boardManager : BoardManager::Instance;
    if (board && previewPivot) {
        Transform* picture = board->boardGameRectTransform;
        Tweens::Kill(picture);
        // Keeping the world placement avoids a jump on re-parenting; the tweens then slide and
        // shrink the board from where it stood.
        picture->SetParent(previewPivot, true);
        Tw::Scale(*picture, kPreviewScale, 0.3f);
        Tw::LocalMove(*picture, {0, 0, 0}, 0.3f);
    }
    SequencePtr buttons = Tweens::NewSequence();
    float at = 0;
    for (Transform* button : Buttons) {
        buttons->Insert(at, Tw::Scale(*button, 1.f, 0.1f));
        at += 0.1f;
    }
    // Waits for the longer of the picture's 0.3 seconds and the buttons: four buttons give 0.4,
    // two give 0.2 and so wait 0.3.
    co_await WaitForSeconds{std::max(0.3f, at)};
    ready = true;
}

void EndGameComponent::Replay() {
    // Must precede ReplayGame, or a sequence still waiting could pull the restored board back
    // under previewPivot.
    StopAllCoroutines();
    isShow = false;
    ready = false;
    BoardManager* board = boardManager ? boardManager : BoardManager::Instance;
    if (board) board->ReplayGame();
    if (content) content->SetActive(false);
    if (textParent) textParent->SetActive(false);
    gameObject->SetActive(false);
}

void EndGameComponent::Claim99() {
    if (!ADSManager::ads) return;
    // The coins are added in the callback, not here; the return value only decides whether to show
    // the "not available" message.
    const bool started = ADSManager::ads->ShowRewardedAd(
        [] {
            GM_Utils::AddCoin(kVideoCoins);
            Toast::Show("You got 99 coins");
        },
        true, false);
    if (!started) Toast::Show("ADS not available");
}

void EndGameComponent::Home() {
    if (MenuPanel::openMenu) MenuPanel::openMenu();
}

void EndGameComponent::Share() {
    Shell::ShareText(ShareText());
}

}  // namespace Velmora::BlockFit
