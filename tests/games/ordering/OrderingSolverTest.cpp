#include <gtest/gtest.h>

#include "games/ordering/rules/ORB_Solver.h"
#include "tests/games/ordering/OrderingTestBoards.h"

namespace {

using D = DraggedDirection;

// Plays a solution through the board's own flick rule.
bool Wins(ORB_Board b, const std::vector<ORB_Flick>& moves) {
    for (const ORB_Flick& f : moves)
        if (!b.Flick(f)) return false;
    return b.CheckWin();
}

TEST(OrderingSolver, FindsShortestSolutionsOfKnownLengths) {
    struct Case {
        const char* what;
        ORB_Board board;
        size_t length;
    };
    const Case cases[] = {
        {"already ordered", BoardOf(3, {1, 2, 3, 4, 5, 6, 7, 8, 0}), 0},
        {"level 1: one flick", BoardOf(3, {1, 2, 3, 4, 5, 6, 7, 0, 8}), 1},
        {"level 2: two flicks", BoardOf(3, {1, 2, 3, 4, 5, 6, 0, 7, 8}), 2},
        // One of the two hardest 3 × 3 boards: 31 flicks.
        {"hardest 3 x 3", BoardOf(3, {8, 6, 7, 2, 5, 4, 3, 0, 1}), 31},
        // Linear conflicts on both rows: each swap forces a detour.
        {"two holes swap", BoardOf(2, {2, 1, 0, 0}), 4},
        {"3 x 4", BoardOf(3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 11}), 1},
        // One column: the cell below is also the next reading-order index, yet the flick is Down.
        {"one column", BoardOf(1, {2, 0, 0}), 1},
        {"one row", BoardOf(3, {0, 1, 2}), 2},
    };
    for (const Case& c : cases) {
        const ORB_SolveResult r = ORB_Solve(c.board);
        ASSERT_TRUE(r.solved) << c.what;
        EXPECT_TRUE(r.optimal) << c.what;
        EXPECT_EQ(r.moves.size(), c.length) << c.what;
        EXPECT_EQ(r.lowerBound, static_cast<int>(c.length)) << c.what;
        EXPECT_TRUE(Wins(c.board, r.moves)) << c.what;
        EXPECT_LE(ORB_LowerBound(c.board), static_cast<int>(c.length)) << c.what;
    }
}

TEST(OrderingSolver, AnUnreachableOrderIsNotSolved) {
    // Two blocks swapped with one hole: the wrong parity, no sequence of flicks orders it.
    const ORB_Board b = BoardOf(3, {1, 2, 3, 4, 5, 6, 8, 7, 0});
    const ORB_SolveResult r = ORB_Solve(b, ORB_SolveLimits{20'000, 50'000});
    EXPECT_FALSE(r.solved);
    // No hole at all: no flick.
    EXPECT_FALSE(ORB_Solve(BoardOf(2, {2, 1, 3, 4})).solved);
}

// Walks the hole of an ordered board along `path` (L, R, U, D): a scramble that stays solvable.
ORB_Board WalkHole(int w, int h, const char* path) {
    ORB_Board b(w, h);
    for (int p = 1; p < w * h; ++p) b.Set(ORB_Board::PositionToCell(p, w, h), p);
    ORB_Cell hole{w - 1, 0};
    for (const char* c = path; *c; ++c) {
        const D toward = *c == 'L' ? D::Left : *c == 'R' ? D::Right : *c == 'U' ? D::Up : D::Down;
        const D back = *c == 'L' ? D::Right : *c == 'R' ? D::Left : *c == 'U' ? D::Down : D::Up;
        const ORB_Cell block = ORB_Neighbour(hole, toward);
        EXPECT_TRUE(b.Flick({block, back})) << path;
        hole = block;
    }
    return b;
}

TEST(OrderingSolver, BeyondItsBudgetItStillSolvesAndKeepsASoundLowerBound) {
    // A 5 × 5 scramble; a tiny IDA* budget forces the bounded search.
    const ORB_Board b = WalkHole(5, 5, "LLLUURRDLLUULDDRRRUULLDRDLURRDDLUL");
    const ORB_SolveResult quick = ORB_Solve(b, ORB_SolveLimits{50, 200'000});
    ASSERT_TRUE(quick.solved);
    EXPECT_FALSE(quick.optimal);
    EXPECT_TRUE(Wins(b, quick.moves));
    const ORB_SolveResult full = ORB_Solve(b);
    ASSERT_TRUE(full.optimal);
    EXPECT_TRUE(Wins(b, full.moves));
    EXPECT_LE(quick.lowerBound, static_cast<int>(full.moves.size()));
    EXPECT_GE(quick.moves.size(), full.moves.size());
}

}  // namespace
