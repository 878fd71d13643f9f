#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/unblock/rules/Unblock_Cluster.h"
#include "games/unblock/rules/Unblock_Map.h"
#include "games/unblock/rules/Unblock_RowCodec.h"
#include "games/unblock/rules/Unblock_Solver.h"

namespace Velmora::Unblock {
namespace {

TEST(UnblockSolver, FindsTheMinimumOnHandMadeLots) {
    struct Case {
        const char* row;  // the stated count is ignored; `moves` is the true minimum
        int moves;
    };
    const std::vector<Case> cases = {
        {"0 21", 1},        // an empty lot: drive straight out
        {"0 Z1", 0},        // already at the exit
        {"0 21O3", 2},      // a short car across the way: one slide clears it
        {"0 21N5Q4", 3},    // the truck above must go left before the column opens
        {"0 21N5Q4:3", 3},  // a car off the path changes nothing
        {"0 21N5Q4b5", 4},  // the column-5 truck waits for the same truck to leave row 3
    };
    Solver solver;
    for (const Case& c : cases) {
        const Unblock_CarMap map = DecodeRow(c.row);
        const Solution solution = solver.Solve(map);
        ASSERT_TRUE(solution.solved) << c.row;
        EXPECT_EQ(solution.minMoves, c.moves) << c.row;
        EXPECT_EQ(static_cast<int>(solution.moves.size()), c.moves) << c.row;
        std::string error;
        EXPECT_TRUE(PlaysOut(map, solution.moves, &error)) << c.row << ": " << error;
    }
}

TEST(UnblockSolver, SolvesLevel1InItsFiveMoves) {
    const Unblock_CarMap map = Unblock_Map().getLevel(1);
    const Solution solution = Solver().Solve(map);
    ASSERT_TRUE(solution.solved);
    EXPECT_EQ(solution.minMoves, 5);
    EXPECT_TRUE(PlaysOut(map, solution.moves));
    EXPECT_EQ(solution.moves.back(), (CarMove{0, 4}));  // the main car leaves last, in one slide
}

TEST(UnblockSolver, ReportsALotWithoutSolution) {
    // A second horizontal car ahead of the main car in its own row can never leave it.
    const Solution solution = Solver().Solve(DecodeRow("0 21P2"));
    EXPECT_FALSE(solution.solved);
    EXPECT_TRUE(solution.error.empty());
    EXPECT_GT(solution.statesVisited, 1u);
    EXPECT_TRUE(solution.moves.empty());
}

TEST(UnblockSolver, RefusesMalformedLotsWithAReason) {
    Solver solver;
    for (const char* row : {"0 2121", "0 03", "0 2103:3<3"}) {  // two main cars, none, overlap
        const Solution solution = solver.Solve(DecodeRow(row));
        EXPECT_FALSE(solution.solved) << row;
        EXPECT_FALSE(solution.error.empty()) << row;
    }
    Unblock_CarMap offLot = DecodeRow("0 21");
    offLot.pieces.push_back({1, 5, 5, 4});
    EXPECT_FALSE(solver.Solve(offLot).error.empty());
}

TEST(UnblockSolver, ReusedSolverGivesTheSameAnswers) {
    Solver solver;
    const Unblock_Map table;
    const Solution first = solver.Solve(table.getLevel(2));
    solver.Solve(table.getLevel(1501));
    const Solution again = solver.Solve(table.getLevel(2));
    EXPECT_EQ(first.minMoves, again.minMoves);
    EXPECT_EQ(first.moves, again.moves);
    EXPECT_EQ(first.statesVisited, again.statesVisited);
}

TEST(UnblockPlaysOut, RejectsBlockedOrIncompleteMoveLists) {
    const Unblock_CarMap map = DecodeRow("0 21N5Q4");
    std::string error;
    EXPECT_FALSE(PlaysOut(map, {{0, 4}}, &error));  // blocked after one cell
    EXPECT_NE(error.find("blocked"), std::string::npos);
    EXPECT_FALSE(PlaysOut(map, {{1, -3}}, &error));  // legal, but the main car stays in
    EXPECT_FALSE(PlaysOut(map, {{9, 1}}, &error));
    EXPECT_TRUE(PlaysOut(map, {{2, -3}, {1, 3}, {0, 4}}, &error)) << error;
}

TEST(UnblockCluster, FarthestStateIsAsFarAsTheSolverSays) {
    const std::optional<PackedLot> lot = PackedLot::FromMap(DecodeRow("0 21N5Q4"));
    ASSERT_TRUE(lot);
    ClusterExplorer explorer;
    const ClusterSummary summary = explorer.Explore(*lot, lot->Start(), 100000);
    ASSERT_TRUE(summary.complete);
    ASSERT_TRUE(summary.solvable);
    const Solution fromFarthest = Solver().Solve(*lot, summary.farthest);
    EXPECT_EQ(fromFarthest.minMoves, summary.farthestDistance);
    EXPECT_GE(summary.farthestDistance, 3);
    // The same cluster seen from another of its states has the same identity and size.
    const ClusterSummary again = explorer.Explore(*lot, summary.farthest, 100000);
    EXPECT_EQ(again.smallest, summary.smallest);
    EXPECT_EQ(again.size, summary.size);
    EXPECT_FALSE(explorer.Explore(*lot, lot->Start(), 3).complete);
}

}  // namespace
}  // namespace Velmora::Unblock
