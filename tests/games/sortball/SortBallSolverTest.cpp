#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <random>

#include "games/sortball/rules/SortBall_Generator.h"
#include "games/sortball/rules/SortBall_Solver.h"
#include "tests/games/sortball/SortBallTestBoards.h"

namespace Velmora::SortBall {
namespace {

using Testing::MakeBoard;

// Plain breadth-first search over whole boards with no tube symmetry: slow, but shares nothing
// with the solver beyond the board's move rule. -1 when no win is reachable.
int ShortestByBreadthFirst(const SortBall_Board& start) {
    std::map<std::vector<std::vector<int>>, int> seen{{start.Tubes(), 0}};
    std::queue<SortBall_Board> open;
    open.push(start);
    while (!open.empty()) {
        SortBall_Board board = open.front();
        open.pop();
        const int depth = seen[board.Tubes()];
        if (board.IsWon()) return depth;
        for (int from = 0; from < board.TubeCount(); ++from)
            for (int to = 0; to < board.TubeCount(); ++to) {
                SortBall_Board next = board;
                if (!next.ApplyMove(from, to) || seen.count(next.Tubes())) continue;
                seen[next.Tubes()] = depth + 1;
                open.push(next);
            }
    }
    return -1;
}

SortBall_Board RandomBoard(std::mt19937& random, int colours, int capacity, int emptyTubes) {
    std::vector<int> balls;
    for (int c = 0; c < colours; ++c) balls.insert(balls.end(), capacity, c);
    std::shuffle(balls.begin(), balls.end(), random);
    SortBall_LevelGame level{colours + emptyTubes, capacity, {}};
    for (size_t i = 0; i < balls.size(); ++i)
        level.pieces.push_back({0, balls[i] + 1, static_cast<int>(i) / capacity + 1, 0});
    return SortBall_Board::FromLevel(level);
}

TEST(SortBallSolver, MatchesBreadthFirstSearchOnSmallBoards) {
    std::mt19937 random(7);
    struct Shape {
        int colours, capacity, empty;
    };
    // One empty tube leaves many boards unsolvable, which the solver must also find.
    const Shape shapes[] = {{2, 3, 1}, {3, 3, 1}, {3, 3, 2}, {2, 4, 1}, {3, 2, 1}, {4, 2, 1}};
    int solvable = 0, unsolvable = 0;
    for (const Shape& s : shapes) {
        for (int i = 0; i < 8; ++i) {
            const SortBall_Board board = RandomBoard(random, s.colours, s.capacity, s.empty);
            const int shortest = ShortestByBreadthFirst(board);
            const SolveResult r = Solve(board);
            SCOPED_TRACE(::testing::Message()
                         << s.colours << "x" << s.capacity << "+" << s.empty << " #" << i);
            ASSERT_EQ(r.solved, shortest >= 0);
            if (!r.solved) {
                ++unsolvable;
                continue;
            }
            ++solvable;
            EXPECT_TRUE(r.optimal);
            EXPECT_EQ(static_cast<int>(r.moves.size()), shortest);
            EXPECT_TRUE(IsWinningSequence(board, r.moves));
        }
    }
    EXPECT_GT(solvable, 10);
    EXPECT_GT(unsolvable, 0);
}

TEST(SortBallSolver, TeachingLevelsHaveTheirIntendedSolutions) {
    const SolveResult first = Solve(TeachingBoard(1));
    ASSERT_TRUE(first.solved);
    EXPECT_EQ(first.moves, (std::vector<Movement>{{0, 1}}));

    const SortBall_Board second = TeachingBoard(2);
    EXPECT_FALSE(second.CanMove(0, 1));  // the first natural try is refused: colours differ
    const SolveResult r = Solve(second);
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(static_cast<int>(r.moves.size()), ShortestByBreadthFirst(second));
}

TEST(SortBallSolver, WeightedFallbackStillWinsButClaimsNoOptimum) {
    std::mt19937 random(11);
    const SortBall_Board board = RandomBoard(random, 6, 4, 2);
    SolveOptions noOptimum;
    noOptimum.optimalNodeBudget = 0;
    const SolveResult r = Solve(board, noOptimum);
    ASSERT_TRUE(r.solved);
    EXPECT_FALSE(r.optimal);
    EXPECT_TRUE(IsWinningSequence(board, r.moves));
    const SolveResult best = Solve(board);
    ASSERT_TRUE(best.optimal);
    EXPECT_LE(best.moves.size(), r.moves.size());
}

TEST(SortBallSolver, EdgeBoards) {
    const SolveResult won = Solve(MakeBoard(2, {{0, 0}, {}}));
    EXPECT_TRUE(won.solved);
    EXPECT_TRUE(won.moves.empty());

    // Three balls of a colour in tubes of two: no tube of it can ever finish.
    const SolveResult odd = Solve(MakeBoard(2, {{0, 1}, {0, 1}, {0, 1}, {}}));
    EXPECT_FALSE(odd.solved);
    EXPECT_TRUE(odd.error.empty());

    // Tubes full of one colour each are already won, even with two tubes of a colour.
    EXPECT_TRUE(Solve(MakeBoard(2, {{0, 1}, {1, 0}, {0, 1}, {1, 0}, {}})).solved);

    EXPECT_FALSE(Solve(MakeBoard(9, {{0}, {}})).error.empty());
    SortBall_Board many(kSolverMaxTubes + 1, 2);
    EXPECT_FALSE(Solve(many).error.empty());
    EXPECT_FALSE(Solve(MakeBoard(2, {{0}, {0, 0, 0}})).error.empty());  // over-full
}

TEST(SortBallSolver, RejectsSequencesTheRuleRefuses) {
    const SortBall_Board board = MakeBoard(2, {{0, 1}, {1, 0}, {}});
    EXPECT_FALSE(IsWinningSequence(board, {{0, 1}}));  // onto a full tube
    EXPECT_FALSE(IsWinningSequence(board, {{0, 2}}));  // legal but not a win
    EXPECT_FALSE(IsWinningSequence(board, {{2, 0}}));  // from an empty tube
    EXPECT_TRUE(IsWinningSequence(board, {{0, 2}, {1, 0}, {1, 2}}));
}

}  // namespace
}  // namespace Velmora::SortBall
