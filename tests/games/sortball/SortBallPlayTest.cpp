/*
 * Drives SortBall_Play by taps, as the game does: the first tap lifts a ball, the second moves it
 * or puts it back. Completed moves are recorded as source and destination, and Undo takes them
 * back in reverse order. The tests follow the board, the selection and that record together, then
 * cover the extra tube and the board's own refusal of impossible undos.
 */
#include <gtest/gtest.h>

#include "games/sortball/rules/SortBall_Limits.h"
#include "games/sortball/rules/SortBall_Play.h"
#include "tests/games/sortball/SortBallTestBoards.h"

namespace Velmora::SortBall {
namespace {

using Testing::MakeBoard;

// Needs no ball lifted beforehand, or the first tap would not be a Select. A failed ASSERT leaves
// only this helper, so the calling test runs on.
void MoveBall(SortBall_Play& play, int from, int to) {
    ASSERT_EQ(play.Tap(from).decision.action, TapAction::Select);
    ASSERT_EQ(play.Tap(to).decision.action, TapAction::Move);
}

TEST(SortBallPlay, OneBallMovesPerMoveEvenWhenTwoOfAColourLieOnTop) {
    SortBall_Play play(MakeBoard(3, {{1, 0, 0}, {}}));
    MoveBall(play, 0, 1);
    EXPECT_EQ(play.Board().Balls(0), (std::vector<int>{1, 0}));
    EXPECT_EQ(play.Board().Balls(1), (std::vector<int>{0}));
    EXPECT_FALSE(play.Selection().has_value());
    EXPECT_EQ(play.Movements(), (std::vector<Movement>{{0, 1}}));
}

TEST(SortBallPlay, RefusedTapsRecordNothing) {
    SortBall_Play play(MakeBoard(2, {{0, 1}, {1, 0}, {}}));
    EXPECT_EQ(play.Tap(0).decision.action, TapAction::Select);
    // The decision names the tube the ball returns to, here 0, not the tube that was tapped.
    EXPECT_EQ(play.Tap(1).decision, (TapDecision{TapAction::PutBack, 0}));  // full
    EXPECT_EQ(play.Tap(1).decision.action, TapAction::Select);
    EXPECT_EQ(play.Tap(1).decision, (TapDecision{TapAction::PutBack, 1}));
    EXPECT_TRUE(play.Movements().empty());
    EXPECT_EQ(play.Board(), MakeBoard(2, {{0, 1}, {1, 0}, {}}));
}

TEST(SortBallPlay, UndoRestoresTheStartAndTheCounter) {
    const SortBall_Board start = MakeBoard(2, {{0, 1}, {1, 0}, {}});
    SortBall_Play play(start);
    EXPECT_FALSE(play.Undo().undone);  // nothing to undo yet

    MoveBall(play, 0, 2);
    // The first move left {0}, {1, 0}, {1}; this one takes colour 0 from tube 1 onto the 0 in tube
    // 0, so the two undos must run in reverse order to fit.
    MoveBall(play, 1, 0);
    EXPECT_EQ(play.Movements().size(), 2u);

    auto first = play.Undo();
    EXPECT_TRUE(first.undone);
    EXPECT_EQ(first.move, (Movement{1, 0}));
    EXPECT_EQ(play.Movements().size(), 1u);
    EXPECT_TRUE(play.Undo().undone);
    EXPECT_TRUE(play.Movements().empty());
    EXPECT_EQ(play.Board(), start);
    EXPECT_FALSE(play.Undo().undone);
}

TEST(SortBallPlay, UndoUnfinishesATubeAndNeverWins) {
    SortBall_Play play(MakeBoard(2, {{1, 0}, {0}, {1}}));
    ASSERT_EQ(play.Tap(0).decision.action, TapAction::Select);
    auto onto = play.Tap(1);
    // Tube 1 is now {0, 0} and finished, but the two balls of colour 1 still lie in tubes 0 and 2,
    // so the game is not won.
    EXPECT_TRUE(onto.tubeFinished);
    EXPECT_FALSE(onto.won);

    ASSERT_TRUE(play.Undo().undone);
    EXPECT_FALSE(play.Board().IsTubeWin(1));
    EXPECT_EQ(play.Board().Balls(0), (std::vector<int>{1, 0}));

    MoveBall(play, 0, 1);
    ASSERT_EQ(play.Tap(0).decision.action, TapAction::Select);
    EXPECT_TRUE(play.Tap(2).won);
    // Taking the winning move back leaves a board that is not won, and the move can be made again.
    ASSERT_TRUE(play.Undo().undone);
    EXPECT_FALSE(play.IsWon());
    MoveBall(play, 0, 2);
    EXPECT_TRUE(play.IsWon());
}

TEST(SortBallPlay, UndoDropsALiftedBallFirst) {
    SortBall_Play play(MakeBoard(2, {{0, 1}, {1, 0}, {}}));
    MoveBall(play, 0, 2);
    ASSERT_EQ(play.Tap(2).decision.action, TapAction::Select);
    // A single call does both steps: it lowers the lifted ball into tube 2, then reverses the move
    // 0 to 2. That is why the board below equals the start.
    auto undo = play.Undo();
    EXPECT_EQ(undo.putBack, 2);
    EXPECT_FALSE(play.Selection().has_value());
    EXPECT_EQ(play.Board(), MakeBoard(2, {{0, 1}, {1, 0}, {}}));
}

TEST(SortBallPlay, ExtraTubeUpToTheLimit) {
    SortBall_Play twelve(MakeBoard(2, {{0, 1}, {1, 0}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}));
    ASSERT_EQ(twelve.Board().TubeCount(), 12);
    ASSERT_TRUE(twelve.CanAddTube());
    EXPECT_TRUE(twelve.AddTube());
    EXPECT_EQ(twelve.Board().TubeCount(), kExtraTubeLimit);
    // The new tube goes on the end, at index 12, so the indexes in recorded moves keep their
    // meaning.
    EXPECT_TRUE(twelve.Board().Balls(12).empty());
    EXPECT_TRUE(twelve.Movements().empty());  // not a move
    EXPECT_FALSE(twelve.CanAddTube());
    EXPECT_FALSE(twelve.AddTube());
    EXPECT_EQ(twelve.Board().TubeCount(), 13);
    // The added tube takes balls like any other, up to the level's capacity.
    MoveBall(twelve, 0, 12);
    MoveBall(twelve, 1, 0);
    EXPECT_EQ(twelve.Board().Balls(12), (std::vector<int>{1}));
}

TEST(SortBallPlay, ALevelOfThirteenTubesGetsNoExtraTube) {
    SortBall_Play play(MakeBoard(2, {{0, 1}, {1, 0}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}));
    // The limit counts the tubes on the board, not the tubes added, so a level that starts with 13
    // is refused at once.
    EXPECT_FALSE(play.AddTube());
    EXPECT_EQ(play.Board().TubeCount(), 13);
}

TEST(SortBallBoard, UndoRefusesRecordsThatCannotBeReversed) {
    SortBall_Board board = MakeBoard(1, {{0}, {}});
    EXPECT_FALSE(board.UndoMove({0, 1}));  // nothing in the destination
    EXPECT_FALSE(board.UndoMove({0, 5}));
    EXPECT_FALSE(board.UndoMove({0, 0}));
    SortBall_Board full = MakeBoard(1, {{0}, {1}});
    EXPECT_FALSE(full.UndoMove({0, 1}));  // no room in the source
    // A refused undo must leave the board as it was, with no ball taken out of the destination
    // first.
    EXPECT_EQ(full, MakeBoard(1, {{0}, {1}}));
}

}  // namespace
}  // namespace Velmora::SortBall
