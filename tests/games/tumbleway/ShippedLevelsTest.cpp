/*
 * Checks the level files against the rules that read, generate and verify them. One group of tests
 * loads the shipped assets and holds them to limits on board size, tile kinds, tutorial length and
 * the generator's output. Another feeds bad levels to the checker, one in memory and three on
 * disk, to show that it refuses them. The last test looks at the difficulty plan alone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "games/tumbleway/rules/Board.h"
#include "games/tumbleway/rules/Generator.h"
#include "games/tumbleway/rules/LevelLoader.h"
#include "games/tumbleway/rules/TrackSearch.h"
#include "games/tumbleway/rules/TumblewayTools.h"
#include "tests/games/tumbleway/TestLevels.h"

namespace Velmora::Tumbleway {
namespace {

using namespace Testing;

// Binary mode keeps line endings as stored, which the byte comparison needs. A file that cannot be
// opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Loading only, no solving: the full proof is `velmora levels verify tumbleway`.
TEST(TumblewayShippedLevels, EveryLevelLoadsAndBuildsAPlayableBoard) {
    int previousCells = 0;
    bool sawLock = false, sawOneWay = false, sawTurn = false;
    for (int level = 1; level <= kLevelCount; ++level) {
        LevelLoadResult loaded = LoadLevel(AssetsDir(), level);
        ASSERT_TRUE(loaded) << loaded.error;
        std::string error;
        auto board = Board::FromLevel(*loaded.level, &error);
        ASSERT_TRUE(board) << level << ": " << error;
        EXPECT_LT(static_cast<int>(board->Tiles().size()), board->Width() * board->Height())
            << level << " has no gap";
        EXPECT_FALSE(IsTrackComplete(*board)) << level << " starts solved";
        EXPECT_GE(board->Width() * board->Height(), previousCells) << level << " shrinks the board";
        previousCells = board->Width() * board->Height();
        for (const BoardTile& tile : board->Tiles()) {
            // A tile with no open side that is not an end is a blocker and is skipped. Ends need
            // one opening, and other track tiles two, one to enter and one to leave.
            bool onTrackKind = tile.startTile || tile.finishTile || OpenSideCount(tile.direction) != 0;
            if (onTrackKind) {
                EXPECT_EQ(OpenSideCount(tile.direction), tile.startTile || tile.finishTile ? 1 : 2) << level;
            }
            sawLock |= tile.locked && !tile.startTile && !tile.finishTile;
            sawOneWay |= tile.forceDirect >= 0;
            sawTurn |= tile.canRotate;
            // The limits are inclusive: turns may appear from level 4, locks from 11 and one-way
            // tiles from 21.
            if (level <= 3) EXPECT_FALSE(tile.canRotate) << "turns come after the first slides";
            if (level <= 10) EXPECT_FALSE(tile.locked && !tile.startTile && !tile.finishTile) << level;
            if (level <= 20) EXPECT_EQ(tile.forceDirect, -1) << level;
        }
    }
    // Without these, levels that stayed small or lacked a tile kind altogether would pass the
    // loop.
    EXPECT_EQ(previousCells, 36);
    EXPECT_TRUE(sawLock && sawOneWay && sawTurn);
}

TEST(TumblewayShippedLevels, TutorialLevelsAreWonByExactlyTheirSteps) {
    const TumblewayRules rules = ShippedRules(AssetsDir());
    for (int level : {1, 2}) {
        Kit::Loaded<Board> loaded = rules.load(level);
        ASSERT_TRUE(loaded.level) << loaded.error;
        const auto verdict = Kit::CheckOne(rules, level, *loaded.level);
        EXPECT_EQ(verdict.problem, "");
        // The level number doubles as its step count: level 1 takes one move, level 2 takes two.
        EXPECT_EQ(verdict.solution.moves.size(), static_cast<size_t>(level));
    }
}

TEST(TumblewayShippedLevels, CheckCatchesATutorialThatNoLongerFits) {
    // Level 1 with its sliding straight swapped for a vertical one: the guided slide no longer
    // finishes the track, so the check refuses the level.
    Level level = TutorialLevel(1);
    // Only the kind changes, not the cell, so the board still builds and the refusal has to come
    // from CheckOne.
    for (Grid& g : level.grid) {
        if (g.x == 2 && g.y == 2) g.type = kStraightVertical;
    }
    auto board = Board::FromLevel(level);
    ASSERT_TRUE(board);
    EXPECT_NE(Kit::CheckOne(ShippedRules(AssetsDir()), 1, *board).problem, "");
}

// Seeded bad levels in a folder of their own, through the whole verify: a level that repeats an
// earlier one with its tiles listed in another order, one that cannot be won, one finished at the
// start. The good level before them passes.
TEST(TumblewayShippedLevels, VerifyRefusesRepeatedUnsolvableAndFinishedLevels) {
    // The process id keeps runs going on at the same time out of each other's folder.
    const std::string dir = ::testing::TempDir() + "tumbleway_verify_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir + "/tumbleway");
    auto write = [&](int number, const Level& level) {
        // The stream is a temporary, so the file is flushed and closed when the statement ends,
        // before Verify reads it.
        std::ofstream(LevelFilePath(dir, number)) << LevelToJson(level);
    };
    const Level good = TutorialLevel(1);
    Level reordered = good;
    std::reverse(reordered.grid.begin(), reordered.grid.end());
    // New ids as well as a new order, so the duplicate check cannot lean on either.
    for (size_t i = 0; i < reordered.grid.size(); ++i) reordered.grid[i].id = static_cast<int>(100 + i);
    write(1, good);
    write(2, reordered);
    write(3,
          MakeLevel(3, 1, {Start(0, 0, kRight), Tile(1, 0, kStraightVertical, true), Finish(2, 0, kLeft)}));
    write(4,
          MakeLevel(3, 1, {Start(0, 0, kRight), Tile(1, 0, kStraightHorizontal, true), Finish(2, 0, kLeft)}));
    std::ostringstream out;
    EXPECT_EQ(Kit::Verify(ShippedRules(dir), out), 1);
    const std::string report = out.str();
    EXPECT_EQ(report.find("tumbleway level 1: "), std::string::npos) << report;
    EXPECT_NE(report.find("tumbleway level 2: the same puzzle as level 1\n"), std::string::npos) << report;
    EXPECT_NE(report.find("tumbleway level 3: no sequence of moves finishes the track\n"), std::string::npos)
        << report;
    EXPECT_NE(report.find("tumbleway level 4: the track is finished before any move\n"), std::string::npos)
        << report;
    // Levels 5 to 400 have no file, so 396 of them fail besides levels 2, 3 and 4: 396 + 3 = 399.
    EXPECT_NE(report.find("tumbleway verify: 400 levels, 1 good, 399 failures, 1 shortest, 1 duplicates"),
              std::string::npos)
        << report;
    std::filesystem::remove_all(dir);
}

TEST(TumblewayShippedLevels, RegeneratingFromTheSeedGivesTheSameBytes) {
    for (int level : {1, 2, 3, 40, 117}) {
        auto made = GenerateLevel(level);
        ASSERT_TRUE(made) << level;
        EXPECT_EQ(LevelToJson(made->level), ReadFile(LevelFilePath(AssetsDir(), level))) << level;
        LevelPlan plan = PlanForLevel(level);
        // Levels 1 and 2 are the tutorials and are not held to the plan's move range.
        if (level > 2) {
            EXPECT_GE(made->minMoves, plan.minMoves);
            EXPECT_LE(made->minMoves, plan.maxMoves);
        }
    }
}

TEST(TumblewayShippedLevels, PlanGrowsTheBoardAndTheDifficulty) {
    LevelPlan first = PlanForLevel(3), last = PlanForLevel(400);
    EXPECT_EQ(first.cols * first.rows, 16);
    EXPECT_EQ(last.cols * last.rows, 36);
    for (int level = 4; level <= kLevelCount; ++level) {
        EXPECT_GE(PlanForLevel(level).minMoves, PlanForLevel(level - 1).minMoves);
        EXPECT_GE(PlanForLevel(level).cols * PlanForLevel(level).rows,
                  PlanForLevel(level - 1).cols * PlanForLevel(level - 1).rows);
    }
    // The loop also accepts a flat plan, so this asks for a rise of at least 6 moves.
    EXPECT_GT(last.minMoves, first.minMoves + 5);
}

}  // namespace
}  // namespace Velmora::Tumbleway
