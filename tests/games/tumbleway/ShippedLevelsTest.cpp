#include <gtest/gtest.h>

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
            bool onTrackKind = tile.startTile || tile.finishTile || OpenSideCount(tile.direction) != 0;
            if (onTrackKind) {
                EXPECT_EQ(OpenSideCount(tile.direction), tile.startTile || tile.finishTile ? 1 : 2) << level;
            }
            sawLock |= tile.locked && !tile.startTile && !tile.finishTile;
            sawOneWay |= tile.forceDirect >= 0;
            sawTurn |= tile.canRotate;
            if (level <= 3) EXPECT_FALSE(tile.canRotate) << "turns come after the first slides";
            if (level <= 10) EXPECT_FALSE(tile.locked && !tile.startTile && !tile.finishTile) << level;
            if (level <= 20) EXPECT_EQ(tile.forceDirect, -1) << level;
        }
    }
    EXPECT_EQ(previousCells, 36);
    EXPECT_TRUE(sawLock && sawOneWay && sawTurn);
}

TEST(TumblewayShippedLevels, TutorialLevelsAreWonByExactlyTheirSteps) {
    for (int level : {1, 2}) {
        LevelLoadResult loaded = LoadLevel(AssetsDir(), level);
        ASSERT_TRUE(loaded) << loaded.error;
        LevelCheck check = CheckLevel(*loaded.level, level);
        EXPECT_TRUE(check.ok) << check.problem;
        EXPECT_EQ(check.minMoves, level);
    }
}

TEST(TumblewayShippedLevels, CheckCatchesATutorialThatNoLongerFits) {
    // Level 1 with its sliding straight swapped for a vertical one: the guided slide no longer
    // finishes the track, so the check refuses the level.
    Level level = TutorialLevel(1);
    for (Grid& g : level.grid) {
        if (g.x == 2 && g.y == 2) g.type = kStraightVertical;
    }
    EXPECT_FALSE(CheckLevel(level, 1).ok);
}

TEST(TumblewayShippedLevels, RegeneratingFromTheSeedGivesTheSameBytes) {
    for (int level : {1, 2, 3, 40, 117}) {
        auto made = GenerateLevel(level);
        ASSERT_TRUE(made) << level;
        EXPECT_EQ(LevelToJson(made->level), ReadFile(LevelFilePath(AssetsDir(), level))) << level;
        LevelPlan plan = PlanForLevel(level);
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
    EXPECT_GT(last.minMoves, first.minMoves + 5);
}

}  // namespace
}  // namespace Velmora::Tumbleway
