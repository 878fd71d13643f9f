#include <gtest/gtest.h>

#include "games/tumbleway/rules/MoveHistory.h"
#include "games/tumbleway/rules/Solver.h"
#include "games/tumbleway/rules/TrackSearch.h"
#include "tests/games/tumbleway/TestLevels.h"

namespace Velmora::Tumbleway {
namespace {

using namespace Testing;

bool ReplayFinishes(Board board, const std::vector<Move>& moves) {
    MoveHistory history;
    for (const Move& move : moves) {
        if (!history.Apply(board, move)) return false;
    }
    return IsTrackComplete(board);
}

TEST(TumblewaySolver, FindsTheShortestMixOfSlidesAndTurns) {
    // Bottom row: start, gap, finish. The straight above the gap stands vertical: one slide down
    // and one turn, in either order.
    Board board = MakeBoard(3, 2,
                            {Start(0, 1, kRight), Finish(2, 1, kLeft), Tile(1, 0, kTurnStraightVertical),
                             Tile(0, 0, kBlocker), Tile(2, 0, kBlocker)});
    SolveResult result = Solve(board);
    ASSERT_TRUE(result.Solved());
    EXPECT_EQ(result.moves.size(), 2u);
    EXPECT_TRUE(ReplayFinishes(board, result.moves));
}

TEST(TumblewaySolver, CornerNeedsThreeTurnsWhenItOnlyTurnsClockwise) {
    // No empty cell: start above the corner, finish to its right, so the corner must open up and
    // right. Turns only go clockwise, so from right-down it takes three.
    auto board = [](int cornerType) {
        return MakeBoard(
            2, 2, {Start(0, 0, kDown), Tile(0, 1, cornerType), Finish(1, 1, kLeft), Tile(1, 0, kBlocker)});
    };
    struct Case {
        int type;
        size_t turns;
    } cases[] = {{kTurnCornerLeftUp, 1}, {kTurnCornerDownLeft, 2}, {kTurnCornerRightDown, 3}};
    for (const Case& c : cases) {
        SolveResult result = Solve(board(c.type));
        ASSERT_TRUE(result.Solved()) << c.type;
        EXPECT_EQ(result.moves.size(), c.turns) << c.type;
        for (const Move& move : result.moves) EXPECT_EQ(move.kind, MoveKind::Turn);
    }
    EXPECT_TRUE(Solve(board(kTurnCornerUpRight)).moves.empty());  // starts solved
}

TEST(TumblewaySolver, ReportsUnsolvableAndGivesUpAtItsBounds) {
    // The only straight is locked in the wrong orientation.
    Board stuck =
        MakeBoard(3, 1, {Start(0, 0, kRight), Tile(1, 0, kStraightVertical, true), Finish(2, 0, kLeft)});
    EXPECT_EQ(Solve(stuck).status, SolveResult::Status::Unsolvable);
    // A one-way arrow pointing back at the start can never be passed.
    Board backwards =
        MakeBoard(3, 1, {Start(0, 0, kRight), Tile(1, 0, kStraightHorizontal, true, 1), Finish(2, 0, kLeft)});
    EXPECT_EQ(Solve(backwards).status, SolveResult::Status::Unsolvable);

    Board needsTwo =
        MakeBoard(2, 2, {Start(0, 0, kDown), Tile(0, 1, kTurnCornerDownLeft), Finish(1, 1, kLeft)});
    SolveOptions tight;
    tight.maxMoves = 1;
    EXPECT_EQ(Solve(needsTwo, tight).status, SolveResult::Status::GaveUp);
}

TEST(TumblewaySolver, TileTravelsThroughTwoEmptyCells) {
    // The gap in the track row is reached from the row above, itself reached sideways.
    Board board = MakeBoard(3, 2,
                            {Start(0, 1, kRight), Finish(2, 1, kLeft), Tile(0, 0, kStraightHorizontal),
                             Tile(2, 0, kStraightHorizontal)});
    SolveResult result = Solve(board);
    ASSERT_TRUE(result.Solved());
    EXPECT_EQ(result.moves.size(), 2u);
    EXPECT_TRUE(ReplayFinishes(board, result.moves));
}

}  // namespace
}  // namespace Velmora::Tumbleway
