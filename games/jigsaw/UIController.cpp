/*
 * Moves Jigsaw's screen furniture in and out around a level and runs the tutorial hand and the
 * paid hint. SetupUI brings the bars in and resets the hand, and ShowWin sends the bars back out,
 * ends the hand and passes the board's display to the win panel. NextTut restarts one endless
 * coroutine that carries the hand from a shape to its target. A hint passes through an ad callback
 * that may come much later, so board and level are looked up again before the reward places a
 * shape.
 */
#include "games/jigsaw/UIController.h"

#include <cstdio>

#include "ads/ADSManager.h"
#include "games/jigsaw/Board.h"
#include "games/jigsaw/Jigsaw_Art.h"
#include "games/jigsaw/Shape.h"
#include "games/jigsaw/ShapesContainer.h"
#include "games/jigsaw/WinComponent.h"
#include "games/kit/HandTutorial.h"
#include "hub/GM_Rate.h"
#include "hub/GM_Utils.h"
#include "hub/MenuPanel.h"
#include "hub/Toast.h"
#include "platform/time.h"
#include "platform/tweens_on.h"

namespace Velmora::Jigsaw {

// Places both bars off their resting spots and slides them in: header y from 300 to -50, bottom y
// from -200 to 450. ShowWin slides them back to the same starting values, so change the numbers in
// both methods together.
void UIController::SetupUI(int pLevel) {
    indexTut = -1;
    char label[32];
    std::snprintf(label, sizeof label, "LEVEL %02d", pLevel);
    if (levelName) levelName->text = label;
    if (header) {
        // A slide from ShowWin may still be running; left alive, it would go on pulling the header
        // towards 300 against the new one.
        Tweens::Kill(header);
        header->anchoredPosition.y = 300;
        Tw::AnchorPos(*header, {header->anchoredPosition.x, -50}, 0.4f);
    }
    if (bottom) {
        Tweens::Kill(bottom);
        bottom->anchoredPosition.y = -200;
        Tw::AnchorPos(*bottom, {bottom->anchoredPosition.x, 450}, 0.4f);
    }
    if (handTutorial) handTutorial->SetActive(false);
    // isShowRate is static, so the prompt comes up at most once per program run, even if the
    // controller is created again. It is set before the prompt is built, so a failed creation is
    // not tried again.
    if (!GM_Utils::SHOWRATEME && !isShowRate && pLevel == 3) {
        isShowRate = true;
        if (GM_Rate* rate = GM_Rate::CreateFromTemplate(rateParent ? rateParent : &transform())) rate->Open();
    }
}

// A null shape means the first unplaced one. The old coroutine is stopped before a new one starts,
// because two of them would pull the same hand to different places.
void UIController::NextTut(Shape* shape) {
    Board* board = Board::Instance();
    if (!board || board->level > 2) return;
    StopAllCoroutines();
    if (!shapesContainer || shapesContainer->CheckWin()) {
        if (handTutorial) handTutorial->SetActive(false);
        return;
    }
    Shape* s = shape ? shape : shapesContainer->FirstUnplaced();
    if (s) TutorialLevel1(s);
}

void UIController::TutorialLevel1(Shape* s1) {
    if (handTutorial) handTutorial->SetActive(true);
    StartCoroutine(TutorialMove(s1));
}

// Never finishes by itself once started: it ends through StopAllCoroutines in NextTut or ShowWin.
// It holds the raw shape pointer all that time, so the shape must outlive the run.
Routine UIController::TutorialMove(Shape* s1) {
    if (!handTutorial || !s1) co_return;
    Transform& hand = handTutorial->transform;
    while (true) {
        // Both ends are read again on each round, so a shape that has moved since is followed from
        // the next round on.
        const Vec3 from = s1->GetFromPositionInTutorial();
        const Vec3 target = s1->GetTargetPositionInTutorial();
        hand.SetPosition(from);
        while (true) {
            const Vec3 at = hand.position();
            // Only x and y count towards the distance; a difference in z cannot keep the hand from
            // arriving.
            if (Vec2{target.x - at.x, target.y - at.y}.Length() <= 10.f) break;  // within 0.1 world unit
            // The step scales with frame time: at 200 units a second and a frame of 1/60 s the
            // hand moves about 3.3 units.
            hand.SetPosition(Kit::StepToward(at, target, handSpeed * Time::deltaTime));
            co_await NextFrame{};
        }
        // Closes the last 10 units in one jump, rests there for two frames, then shows the hand at
        // the start for one frame before the next round.
        hand.SetPosition(target);
        co_await NextFrame{};
        co_await NextFrame{};
        hand.SetPosition(from);
        co_await NextFrame{};
    }
}

bool UIController::HandShowing() const {
    return handTutorial && handTutorial->activeInHierarchy();
}

void UIController::ShowWin() {
    if (header) {
        Tweens::Kill(header);
        Tw::AnchorPos(*header, {header->anchoredPosition.x, 300}, 0.4f);
    }
    if (bottom) {
        Tweens::Kill(bottom);
        Tw::AnchorPos(*bottom, {bottom->anchoredPosition.x, -200}, 0.4f);
    }
    if (handTutorial) handTutorial->SetActive(false);
    StopAllCoroutines();
    if (win) win->OnShow(boardPreview);
}

void UIController::ShowHint() {
    // The ad may finish after this controller is gone. The callback tests this token before it
    // touches any member.
    const std::weak_ptr<void> alive = AliveToken();
    Board* board = Board::Instance();
    // No video for nothing: a won level (its win sequence running) has no shape left to place.
    if (!board || Board::state == Board::STATE::WIN || !shapesContainer || !shapesContainer->FirstUnplaced())
        return;
    const int level = board ? board->level : 0;
    const bool shown = ADSManager::ads && ADSManager::ads->ShowRewardedAd(
                                              [this, alive, level] {
                                                  // The reward belongs to the level it was asked for.
                                                  Board* b = Board::Instance();
                                                  if (alive.expired() || !b || b->level != level) return;
                                                  HintReward();
                                              },
                                              true, false);
    // Reached when there is no ad manager or when it reports that no ad was shown.
    if (!shown) Toast::Show("ADS is not available, try again!");
}

// Checks the board state again, since the level can be won between the request and the reward.
void UIController::HintReward() {
    Board* board = Board::Instance();
    if (!board || !shapesContainer || Board::state == Board::STATE::WIN) return;
    if (Shape* s = shapesContainer->FirstUnplaced()) {
        s->HintShape(board);
        // The hand may be pointing at the shape just placed, so it is sent to the next one, or
        // hidden if nothing is left.
        if (board->level <= 2) NextTut(nullptr);
    }
}

void UIController::Home() {
    if (MenuPanel::openMenu) MenuPanel::openMenu();
}

}  // namespace Velmora::Jigsaw
