#include <gtest/gtest.h>

#include "games/ordering/rules/ORB_Tutorial.h"
#include "tests/games/ordering/OrderingTestBoards.h"

namespace {

using D = DraggedDirection;

// Plays one release of the guided level the way the scene does: choose, ask the guide, flick.
bool Release(ORB_Tutorial& t, ORB_Board& b, ORB_Cell from, D dir) {
    if (!t.CanSelect(from)) return false;
    const ORB_Tutorial::Release r = t.OnRelease(b, from, dir);
    return r.mayMove && b.Flick({from, dir});
}

TEST(OrderingTutorial, LevelTwoIsWonByItsTwoStepsAndOnlyTheStepsBlockCanBeChosen) {
    ORB_Board b = BoardOf(3, {1, 2, 3, 4, 5, 6, 0, 7, 8});
    ORB_Tutorial t;
    t.Start(ORB_Tutorial::LevelTwoSteps());
    EXPECT_TRUE(t.isTutorial);
    EXPECT_FALSE(t.CanSelect({2, 0}));  // block 8 waits for the second step
    EXPECT_FALSE(t.CanSelect({0, 1}));
    EXPECT_TRUE(t.CanSelect({1, 0}));

    EXPECT_TRUE(Release(t, b, {1, 0}, D::Left));
    EXPECT_EQ(t.indexTutorial, 2);
    EXPECT_EQ(t.From(), (ORB_Cell{2, 0}));
    EXPECT_FALSE(t.CanSelect({0, 0}));  // block 7, now home, is no longer the guided one

    EXPECT_TRUE(Release(t, b, {2, 0}, D::Left));
    EXPECT_EQ(t.indexTutorial, 2);  // the last step never advances
    EXPECT_TRUE(b.CheckWin());
}

TEST(OrderingTutorial, AFlickThatMissesTheStepNeitherMovesNorAdvances) {
    ORB_Board b = BoardOf(3, {1, 2, 3, 4, 5, 6, 0, 7, 8});
    ORB_Tutorial t;
    t.Start(ORB_Tutorial::LevelTwoSteps());
    // A tap aims down (off the board) and a flick right hits 8: both leave the step open.
    EXPECT_FALSE(Release(t, b, {1, 0}, D::Down));
    EXPECT_FALSE(Release(t, b, {1, 0}, D::Right));
    EXPECT_EQ(t.indexTutorial, 0);
    EXPECT_EQ(b, BoardOf(3, {1, 2, 3, 4, 5, 6, 0, 7, 8}));
}

TEST(OrderingTutorial, TheGuidedBlockCannotBeFlickedAwayFromItsStep) {
    // A hole above the guided block: flicked up, it would leave (1, 0) empty and nothing could
    // be chosen any more. The guide refuses the flick, so the step stays playable.
    ORB_Board b = BoardOf(3, {1, 2, 3, 4, 0, 6, 0, 7, 8});
    ORB_Tutorial t;
    t.Start(ORB_Tutorial::LevelTwoSteps());
    EXPECT_FALSE(Release(t, b, {1, 0}, D::Up));
    EXPECT_EQ(b.At({1, 0}), 7);
    EXPECT_TRUE(t.CanSelect({1, 0}));
    EXPECT_TRUE(Release(t, b, {1, 0}, D::Left));
    // The last step is held to its direction too: 8 may not leave (2, 0) upward either.
    b.Set({2, 1}, 0);
    EXPECT_FALSE(Release(t, b, {2, 0}, D::Up));
    EXPECT_TRUE(Release(t, b, {2, 0}, D::Left));
}

TEST(OrderingTutorial, AStepIntoABlockedCellDoesNotAdvance) {
    // The step's to-cell is occupied: the direction is right but nothing moves, so the guide stays.
    ORB_Board b = BoardOf(3, {1, 2, 3, 4, 5, 6, 9, 7, 8});
    ORB_Tutorial t;
    t.Start(ORB_Tutorial::LevelTwoSteps());
    EXPECT_FALSE(Release(t, b, {1, 0}, D::Left));
    EXPECT_EQ(t.indexTutorial, 0);
}

TEST(OrderingTutorial, WithoutStepsEveryBlockCanBeChosenAndFlickedAnyWay) {
    ORB_Tutorial t;
    t.Stop();
    EXPECT_FALSE(t.isTutorial);
    ORB_Board b = BoardOf(3, {1, 2, 3, 4, 0, 6, 7, 5, 8});
    EXPECT_TRUE(t.CanSelect({0, 0}));
    EXPECT_TRUE(Release(t, b, {1, 0}, D::Up));
}

}  // namespace
