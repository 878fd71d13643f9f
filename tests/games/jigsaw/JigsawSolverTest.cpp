#include <gtest/gtest.h>

#include "games/jigsaw/rules/Jigsaw_Generator.h"
#include "games/jigsaw/rules/Jigsaw_Play.h"
#include "games/jigsaw/rules/Jigsaw_Solver.h"
#include "tests/games/jigsaw/JigsawTestLevels.h"

namespace Velmora::Jigsaw {
namespace {

TEST(JigsawSolver, CountsDistinctTilingsWithoutRotation) {
    struct Case {
        std::vector<std::string> rows;
        long tilings;
    } cases[] = {
        {{"aab", "abb"}, 1},
        {{"ab", "ab"}, 1},  // two equal upright dominoes: one tiling, not two
        {{"aa", "bb"}, 1},
        {{"ab", "ab", "cc", "dd"}, 3},  // 2 x 4, two upright and two flat: below, above or between
        {{"aabb", "ccdd"}, 1},          // four flat dominoes side by side, in one way only
        {{"abcd", "abcd"}, 1},
        {{"abo", "abo"}, 0},  // a free square no shape can take
        {{"a#b", "aab"}, 1},
    };
    for (const Case& c : cases) {
        const SolveResult r = Solve(TestLevels::FromRows(c.rows));
        EXPECT_EQ(r.tilings, c.tilings) << c.rows[0];
        EXPECT_EQ(r.solved, c.tilings > 0) << c.rows[0];
    }
}

TEST(JigsawSolver, ItsTilingWinsThroughThePlayRules) {
    const JigsawLevel level = GenerateLevel(kLevelSeed, 120, {}).level;
    const SolveResult r = Solve(level);
    ASSERT_TRUE(r.solved);
    JigsawPlay play(level);
    for (size_t s = 0; s < r.anchors.size(); ++s)
        EXPECT_TRUE(play.Place(static_cast<int>(s), r.anchors[s])) << s;
    EXPECT_TRUE(play.won);
    EXPECT_GT(r.nodes, 0);
}

TEST(JigsawSolver, StopsCountingAtTheLimit) {
    // Eight equal upright dominoes on a 4 x 4 board tile it once; flat and upright ones mixed, many ways.
    const JigsawLevel level = TestLevels::FromRows({"abcd", "abcd", "efgh", "efgh"});
    const SolveResult r = Solve(level, 3);
    EXPECT_EQ(r.tilings, 1);
    const JigsawLevel mixed = TestLevels::FromRows({"aabb", "ccdd", "efgh", "efgh"});
    const SolveResult m = Solve(mixed, 2);
    EXPECT_EQ(m.tilings, 2);
    EXPECT_TRUE(m.countCapped);
}

TEST(JigsawGenerator, SameSeedSameLevelsAndTheyGrow) {
    const GeneratedLevel a = GenerateLevel(kLevelSeed, 37, {}), b = GenerateLevel(kLevelSeed, 37, {});
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(TargetPieces(1), 2);
    EXPECT_EQ(TargetPieces(2), 3);
    EXPECT_EQ(TargetPieces(kLevelCount), kMaxShapes);
    for (int n = 3; n < kLevelCount; ++n) EXPECT_LE(TargetPieces(n), TargetPieces(n + 1));
}

}  // namespace
}  // namespace Velmora::Jigsaw
