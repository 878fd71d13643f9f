/*
 * Plays the guided first level tap by tap and checks that level 2 is not guided. The test links
 * the two classes itself: it asks the tutorial whether a tube is locked, passes that to Play's
 * Tap, then reports a Select or Move back to the tutorial, which moves the hand and caption on.
 */
#include <gtest/gtest.h>

#include "games/sortball/rules/SortBall_Play.h"
#include "games/sortball/rules/SortBall_Texts.h"
#include "games/sortball/rules/SortBall_Tutorial.h"
#include "tests/games/sortball/SortBallTestBoards.h"

namespace Velmora::SortBall {
namespace {

TEST(SortBallTutorial, LevelOneGuidesSelectThenMoveAndLocksTheFirstTube) {
    // One move from tube 0 fills tube 1 with four of a colour. Tubes 2 and 3 hold two each,
    // leaving a legal move for the end of the test.
    SortBall_Play play(Testing::MakeBoard(4, {{0}, {0, 0, 0}, {1, 1}, {1, 1}}));
    SortBall_Tutorial tutorial;
    tutorial.Start(1, play.Board().TubeCount());
    auto tap = [&](int tube) {
        auto r = play.Tap(tube, tutorial.IsLocked(tube));
        if (r.decision.action == TapAction::Select) tutorial.OnSelected(tube);
        if (r.decision.action == TapAction::Move) tutorial.OnMovedOnto(r.decision.to);
        return r.decision.action;
    };

    EXPECT_EQ(tutorial.HandTube(), 0);
    EXPECT_EQ(tutorial.Caption(), kTutorialSelectCaption);
    EXPECT_EQ(tap(1), TapAction::Ignore);  // the second tube waits for the first
    EXPECT_EQ(tap(0), TapAction::Select);
    EXPECT_EQ(tutorial.HandTube(), 1);
    EXPECT_EQ(tutorial.Caption(), kTutorialMoveCaption);
    // Without the lock this tap would put the ball back and leave the hand pointing at a target
    // with nothing selected.
    EXPECT_EQ(tap(0), TapAction::Ignore);  // once selected, the first tube ignores every tap
    EXPECT_EQ(tap(1), TapAction::Move);
    EXPECT_EQ(tutorial.HandTube(), -1);
    EXPECT_TRUE(tutorial.IsLocked(0));
    // Tubes from the third on are never gated.
    EXPECT_EQ(tap(2), TapAction::Select);
    EXPECT_EQ(tap(3), TapAction::Move);
}

TEST(SortBallTutorial, OnlyLevelOneIsGuidedAndLevelsOneAndTwoHaveHeaders) {
    SortBall_Tutorial tutorial;
    tutorial.Start(2, 3);
    EXPECT_FALSE(tutorial.IsInTutorial(0));
    EXPECT_FALSE(tutorial.IsLocked(1));
    EXPECT_EQ(tutorial.HandTube(), -1);
    EXPECT_EQ(SortBall_Tutorial::HeaderText(1), kTutorialHeaderLevel1);
    EXPECT_EQ(SortBall_Tutorial::HeaderText(2), kTutorialHeaderLevel2);
    EXPECT_EQ(SortBall_Tutorial::HeaderText(3), "");
}

}  // namespace
}  // namespace Velmora::SortBall
