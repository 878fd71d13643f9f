#include <gtest/gtest.h>

#include "games/numberconnect/rules/CN_Generator.h"
#include "games/numberconnect/rules/CN_LevelLoader.h"
#include "games/numberconnect/rules/CN_Solver.h"
#include "tests/games/numberconnect/CN_TestLevels.h"

namespace Velmora::ChainsNumber {
namespace {

using Testing::Drawn;

std::vector<int> FileChain(const CN_Level& level) {
    std::vector<int> chain(level.OpenCells());
    for (size_t i = 0; i < level.grid.size(); ++i)
        if (level.grid[i].num) chain[level.grid[i].num - 1] = static_cast<int>(i);
    return chain;
}

TEST(CN_Solver, CountsSolutionsUpToTheLimit) {
    const struct {
        CN_Level level;
        int solutions;
    } cases[] = {
        // The snake with 1, 3, 5, 7 and 9 given: 2 and 4 have one place each, 6 and 8 too.
        {Drawn(3, 3, {-1, 2, -3, 6, -5, 4, -7, 8, -9}), 1},
        // With only 1, 5 and 9 given, 2 may go right or down.
        {Testing::Snake(), 2},
        // Only 1 and 9 given on the snake: many chains fit; the count stops at 2.
        {Drawn(3, 3, {-1, 2, 3, 6, 5, 4, 7, 8, -9}), 2},
        // A blocked middle: the ring 1..8 around it, 1 and 8 next to each other: one way round.
        {Drawn(3, 3, {-1, 2, 3, -8, 0, 4, 7, 6, 5}), 1},
        // 2 given out of reach of 1.
        {Drawn(3, 3, {-1, 3, 4, 6, 5, 7, 8, 9, -2}), 0},
    };
    for (const auto& c : cases) {
        const CountResult r = CountSolutions(c.level, 2);
        EXPECT_EQ(r.solutions, c.solutions) << c.level.ToJsonText();
        EXPECT_FALSE(r.exhausted);
        EXPECT_EQ(r.chains.size(), static_cast<size_t>(c.solutions));
        if (c.solutions == 1) EXPECT_EQ(r.chains[0], FileChain(c.level));
    }
}

TEST(CN_Solver, BudgetStopsTheSearch) {
    std::vector<int> open(64);
    // A serpentine through 8 x 8 with only 1 and 64 given: far too many chains to count in 50 steps.
    for (int i = 0; i < 64; ++i) open[i] = (i / 8) % 2 == 0 ? i + 1 : (i / 8) * 8 + 8 - i % 8;
    open[0] = -1;
    const CountResult r = CountSolutions(Drawn(8, 8, open), 2, 50);
    EXPECT_TRUE(r.exhausted);
    EXPECT_LE(r.nodes, 50);
}

TEST(CN_Generator, SameSeedSameLevelAndTheSolutionIsUnique) {
    for (int number : {1, 2, 150}) {
        const GeneratedLevel a = GenerateLevel(number, kShippedLevelSeed);
        const GeneratedLevel b = GenerateLevel(number, kShippedLevelSeed);
        EXPECT_EQ(a.level.ToJsonText(), b.level.ToJsonText());
        EXPECT_EQ(CheckLevel(a.level), "");
        const CountResult r = CountSolutions(a.level, 2);
        EXPECT_EQ(r.solutions, 1) << number;
        EXPECT_EQ(r.chains[0], FileChain(a.level));
    }
    EXPECT_NE(GenerateLevel(150, kShippedLevelSeed).level, GenerateLevel(150, kShippedLevelSeed + 1).level);
    const LevelPlan first = PlanFor(1, kShippedLevelSeed);
    EXPECT_EQ(first.col * first.row, 16);
    EXPECT_EQ(first.blocked, 0);
}

}  // namespace
}  // namespace Velmora::ChainsNumber
