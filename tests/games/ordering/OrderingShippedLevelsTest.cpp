/*
 * Holds the shipped level files to the plan, to the tutorial hands and to the generator. One test
 * loads every numbered file and compares its board with the plan for that number, another plays
 * the two guided levels, and the last builds the first ninety again from the seed and compares the
 * text byte for byte. All of them find the files through AssetsDir and share no other state, so
 * they can run in any order.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "games/ordering/rules/ORB_Generator.h"
#include "games/ordering/rules/ORB_LevelTools.h"

namespace {

std::string AssetsDir() {
    // The environment variable wins; otherwise the folder is found from this source file, three
    // levels up.
    if (const char* dir = std::getenv("VELMORA_ASSETS")) return dir;
    return (std::filesystem::path(__FILE__).parent_path() / "../../../assets").string();
}

// Binary mode keeps line ends as stored, which the byte comparison needs. A file that cannot be
// opened reads as empty text.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(OrderingShippedLevels, EveryFileLoadsIsPlayableAndGrowsInBoardSize) {
    int previousCells = 0, twoHoles = 0;
    for (int n = 1; n <= kOrderShippedLevels; ++n) {
        const ORB_LevelLoadResult r = ORB_LoadLevelFile(ORB_LevelFilePath(AssetsDir(), n));
        // Must stop here on failure, since the level is dereferenced below.
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(ORB_ShippedLevelProblem(*r.level), "") << "level " << n;
        const ORB_LevelPlan plan = ORB_PlanOf(n);
        EXPECT_EQ(r.level->col, plan.col) << "level " << n;
        EXPECT_EQ(r.level->row, plan.row) << "level " << n;
        const ORB_Board b = ORB_Board::FromLevel(*r.level);
        EXPECT_EQ(b.HoleCount(), plan.holes) << "level " << n;
        twoHoles += b.HoleCount() == 2 ? 1 : 0;
        // Equal sizes may follow each other, but a step from 12 cells back to 9 fails.
        EXPECT_GE(b.W * b.H, previousCells) << "level " << n;
        previousCells = b.W * b.H;
    }
    EXPECT_EQ(previousCells, 25);
    EXPECT_GT(twoHoles, 30);
    EXPECT_FALSE(std::filesystem::exists(ORB_LevelFilePath(AssetsDir(), kOrderShippedLevels + 1)));
}

TEST(OrderingShippedLevels, TheGuidedLevelsFitTheirHands) {
    const ORB_LevelLoadResult one = ORB_LoadLevelFile(ORB_LevelFilePath(AssetsDir(), 1));
    const ORB_LevelLoadResult two = ORB_LoadLevelFile(ORB_LevelFilePath(AssetsDir(), 2));
    ASSERT_TRUE(one.ok() && two.ok());
    // Level 1: the hand slides the block on (2, 0) to (1, 0), and that wins.
    ORB_Board b1 = ORB_Board::FromLevel(*one.level);
    EXPECT_FALSE(b1.CheckWin());
    EXPECT_TRUE(b1.Flick({{2, 0}, DraggedDirection::Left}));
    EXPECT_TRUE(b1.CheckWin());
    // Level 2: exactly the two guided steps, and nothing shorter.
    const ORB_Board b2 = ORB_Board::FromLevel(*two.level);
    const std::vector<ORB_Flick> plan = ORB_PlanLevel(2, b2);
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0], (ORB_Flick{{1, 0}, DraggedDirection::Left}));
    EXPECT_EQ(plan[1], (ORB_Flick{{2, 0}, DraggedDirection::Left}));
    // The solver confirms that no single flick would win.
    EXPECT_EQ(ORB_Solve(b2).moves.size(), 2u);
}

TEST(OrderingShippedLevels, RegeneratingFromTheSeedGivesTheSameBytes) {
    // The first ninety (3 × 3 and 3 × 4) regenerate in well under a second; each level's dice are
    // its own, so they are the same levels as in the full run.
    constexpr int kCount = 90;
    const auto levels = ORB_GenerateLevels(kOrderLevelSeed, kCount);
    // Guards the indexing below, where level n sits at n - 1.
    ASSERT_EQ(levels.size(), static_cast<size_t>(kCount));
    for (int n = 1; n <= kCount; ++n)
        ASSERT_EQ(levels[n - 1].level.ToJsonText(), ReadFile(ORB_LevelFilePath(AssetsDir(), n)))
            << "level " << n;
}

}  // namespace
