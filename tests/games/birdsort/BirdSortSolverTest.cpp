/*
 * Checks the Bird Sort solver, the random level draw and the shipped level files, each resting on
 * the one before. Small boards show that the solver finds short wins, recognises dead ends and
 * respects locks. The drawn deals are then judged by that solver, and the shipped files are
 * verified and compared with what their seed generates. Random numbers come in through a range
 * function, so a test can use a seeded engine or fixed draws.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "games/birdsort/rules/AutoGenLevel.h"
#include "games/birdsort/rules/BirdSortSolver.h"
#include "games/birdsort/rules/BirdSortTools.h"
#include "games/birdsort/rules/LevelGenerator.h"
#include "tests/games/birdsort/BirdSortTestBoards.h"

namespace {

std::string AssetsDir() {
    // The environment variable takes precedence; without it the folder is found from this source
    // file's path.
    if (const char* dir = std::getenv("VELMORA_ASSETS")) return dir;
    return (std::filesystem::path(__FILE__).parent_path() / "../../../assets").string();
}

TEST(BirdSortSolver, FindsAShortestWinUnderTheRule) {
    const BirdSortBoard board = MakeBirdBoard({{1, 0}, {0, 0, 0}, {1, 1, 1}});
    BirdSortSolveResult r = SolveBirdSort(board);
    ASSERT_TRUE(r.solved);
    EXPECT_TRUE(r.optimal);
    // The 0 on top of branch 0 completes the four on branch 1, and the 1 it uncovers completes
    // branch 2.
    EXPECT_EQ(r.moves, (std::vector<BirdSortSolveMove>{{0, 1}, {0, 2}}));
    EXPECT_TRUE(IsWinningSequence(board, r.moves));
    // The bound may not exceed the true shortest length, here 2, or a search relying on it could
    // pass over the best solution.
    EXPECT_LE(BirdSortLowerBound(board), 2);
}

TEST(BirdSortSolver, ProvesABoardWithoutAWayOut) {
    // Two full mixed branches and no room anywhere.
    BirdSortSolveResult r = SolveBirdSort(MakeBirdBoard({{0, 1, 0, 1}, {1, 0, 1, 0}}));
    EXPECT_FALSE(r.solved);
    // An unsolved result alone does not say that no win exists; exhausted adds that the search
    // left nothing untried.
    EXPECT_TRUE(r.exhausted);
}

TEST(BirdSortSolver, WaitsForTheKeyBeforeUsingTheLockedBranch) {
    // Branch 2's 1 is locked in until the 2s (key on bird 0) fly away.
    BirdSortBoard board = MakeBirdBoard({{2, 2, 2}, {0, 0, 0, 2}, {1}, {1, 1, 1, 0}});
    // An empty text means that the lock was accepted; otherwise it would hold the reason.
    ASSERT_EQ(board.InitLockByOne(2, 0), "");
    BirdSortSolveResult r = SolveBirdSort(board);
    ASSERT_TRUE(r.solved);
    EXPECT_TRUE(IsWinningSequence(board, r.moves));
    bool usedBranch2 = false;
    for (size_t i = 0; i < r.moves.size(); ++i)
        if (r.moves[i].to == 2 || r.moves[i].from == 2) {
            usedBranch2 = true;
            BirdSortBoard replay = board;
            // Whether the branch is locked depends on the moves played so far, so those before
            // move i are replayed on a copy.
            for (size_t j = 0; j < i; ++j) replay.MoveAndFly(r.moves[j].from, r.moves[j].to);
            EXPECT_FALSE(replay.IsLocked(2));
        }
    // Without this the loop could pass by never meeting a move that touches the locked branch.
    EXPECT_TRUE(usedBranch2);
}

TEST(BirdSortGenerated, TheDrawKeepsItsProcedure) {
    std::mt19937 engine(7);
    // The upper end is excluded, whereas uniform_int_distribution includes it, hence hi - 1.
    BirdSortRange range = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi - 1)(engine);
    };
    for (int i = 0; i < 200; ++i) {
        AutoGenDraw d = DrawAutoGenLevel(range, DefaultIdHaven());
        ASSERT_TRUE(d.branchCount == 9 || d.branchCount == 11);
        // Two branches stay empty and the others get four birds each: 28 for 9 branches, 36 for
        // 11.
        ASSERT_EQ(d.kinds.size(), 4u * (d.branchCount - 2));
        std::vector<int> count(kBirdKinds, 0);
        for (int k : d.kinds) ++count[k];
        EXPECT_EQ(count[16], 0);  // the last kind of idHaven is never drawn
        for (int c : count) EXPECT_TRUE(c == 0 || c == 4);
        BirdSortBoard b = d.Board();
        for (int br = 0; br < d.branchCount; ++br) EXPECT_EQ(b.Count(br), br < d.branchCount - 2 ? 4 : 0);
    }
    // GetGenID leaves the last entry to the end: a three-entry deal with draws always at 0.
    BirdSortRange zero = [&](int lo, int) { return lo; };
    AutoGenDraw d = DrawAutoGenLevel(zero, DefaultIdHaven());
    EXPECT_EQ(d.branchCount, 11);
    EXPECT_EQ(d.kinds.back(), 8);  // kinds 0..8 taken in order; the deal's last entry is the 8s' last
}

TEST(BirdSortGenerated, EveryDealPlayedIsProven) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 engine(seed);
        BirdSortRange range = [&](int lo, int hi) {
            return std::uniform_int_distribution<int>(lo, hi - 1)(engine);
        };
        AutoGenResult r = AutoGenLevel(range);
        ASSERT_TRUE(r.proven) << seed;
        // Solved again from the finished draw, so the proven flag is tested against the board
        // itself.
        EXPECT_TRUE(SolveBirdSort(r.draw.Board()).solved) << seed;
    }
}

TEST(BirdSortShippedLevels, AllProvenWithTheirFeatures) {
    const std::string assets = AssetsDir();
    std::ostringstream out;
    EXPECT_EQ(VerifyLevels(assets, out), 0) << out.str();
    // The total matters too: zero failures would also be the count if no level had been read.
    EXPECT_NE(out.str().find("300 levels, 300 good, 0 failures"), std::string::npos) << out.str();
}

}  // namespace

namespace {

TEST(BirdSortShippedLevels, TheSeedWritesTheSameFiles) {
    const std::string assets = AssetsDir();
    int number = 0;
    for (const GeneratedLevel& made : GenerateShippedLevels(kBirdSortLevelSeed, 1, 12)) {
        ++number;
        // Read as binary so that line endings are compared unchanged. A file that cannot be opened
        // yields an empty text and fails the comparison.
        std::ifstream in(LevelFilePath(assets, number), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), made.level.ToJsonText()) << "level " << number;
    }
}

}  // namespace
