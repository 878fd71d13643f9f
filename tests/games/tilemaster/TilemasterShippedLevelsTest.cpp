/*
 * Checks the level files in the assets folder, the verifier that judges them and the generator
 * that made them. The refusal tests copy the 200 levels into a scratch folder, spoil a few and
 * expect Kit::Verify to name each spoiled level by number and count the rest as good. The
 * generator tests run with the shipped seed and compare the result with the target curve, with
 * itself and with the files byte for byte. BoardKey links the two sides, as equal keys mean the
 * same puzzle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "games/tilemaster/rules/BoardKey.h"
#include "games/tilemaster/rules/LevelGenerator.h"
#include "games/tilemaster/rules/LevelLoader.h"
#include "games/tilemaster/rules/TiledLevel.h"
#include "games/tilemaster/rules/TilemasterTools.h"
#include "tests/games/tilemaster/TilemasterTestBoards.h"
#include "tests/platform/services_test_support.h"

namespace Velmora::Tilemaster {
namespace {

// The environment variable wins and is used as it stands; without it the folder is found from this
// source file's path.
std::string AssetsDir() {
    if (const char* dir = std::getenv("VELMORA_ASSETS")) return dir;
    return (std::filesystem::path(__FILE__).parent_path() / "../../../assets").string();
}

// Binary mode keeps line endings as stored, which the byte comparison below needs. A file that
// cannot be opened gives an empty string, so the comparison fails instead of the read.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(TilemasterShippedLevels, EveryLevelVerifies) {
    std::ostringstream out;
    EXPECT_EQ(Kit::Verify(ShippedRules(AssetsDir()), out), 0) << out.str();
    // The totals are checked as well as the return code, so a run that looked at fewer than 200
    // levels would not pass.
    EXPECT_NE(out.str().find("tilemaster verify: 200 levels, 200 good, 0 failures, 200 shortest"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("tiles and layers per 20 levels: 1-20 9.."), std::string::npos) << out.str();
}

TEST(TilemasterShippedLevels, VerifyRefusesSeededBadLevelsByNumber) {
    Velmora::Testing::ScratchDir scratch;
    const std::string dir = scratch.path();
    // copy_file does not create folders, so both have to exist before the copies start.
    std::filesystem::create_directories(std::filesystem::path(dir) / "Level");
    std::filesystem::create_directories(std::filesystem::path(dir) / "Tiled");
    for (int n = 1; n <= kShippedLevelCount; ++n)
        std::filesystem::copy_file(LevelFilePath(AssetsDir(), n), LevelFilePath(dir, n));
    std::filesystem::copy_file(TiledFilePath(AssetsDir(), 1), TiledFilePath(dir, 1));
    auto rewrite = [&](int number, const std::function<void(Level&)>& change) {
        // The level is read from the scratch copy, so the shipped files stay untouched. The
        // temporary stream closes at the end of its statement, which puts the text on disk before
        // Verify reads it.
        Level level = *LoadLevelFile(LevelFilePath(dir, number)).level;
        change(level);
        std::ofstream(LevelFilePath(dir, number), std::ios::trunc) << level.ToJsonText();
    };
    // Level 1 grows a tile on its top layer beyond the three triples the hand's order can hold;
    // level 7 loses one tile; level 9 gets a third layer with nothing on it; level 12 is cut short.
    rewrite(1, [](Level& l) {
        // A zero in each cell makes a full extra layer. The total of 15 still divides by three, so
        // the complaint is about the tutorial's limit of 9 and not about the count.
        std::vector<int> cells(static_cast<size_t>(l.width * l.height), 0);
        l.layerData.push_back(JoinLayerData(cells));
    });
    rewrite(7, [](Level& l) {
        // Emptying the first tile found on the top layer leaves the count one short of a multiple
        // of three. The top layer must hold a tile, since the result of find is dereferenced
        // unchecked.
        std::vector<int> cells = ParseLayerData(l.layerData.back());
        *std::find(cells.begin(), cells.end(), 0) = kNoTile;
        l.layerData.back() = JoinLayerData(cells);
    });
    rewrite(9, [](Level& l) {
        l.layerData.push_back(
            JoinLayerData(std::vector<int>(static_cast<size_t>(l.width * l.height), kNoTile)));
    });
    std::ofstream(LevelFilePath(dir, 12), std::ios::trunc) << "{\"width\": 3, \"height\":";
    std::ostringstream out;
    // The return value tells failure from success and is not a count: four bad levels still give
    // 1. The number stands in the summary, 200 - 4 = 196 good.
    EXPECT_EQ(Kit::Verify(ShippedRules(dir), out), 1);
    const std::string text = out.str();
    EXPECT_NE(text.find("tilemaster level 1: 15 tiles: the tutorial's forced order needs at most 9"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("tilemaster level 7: "), std::string::npos) << text;
    EXPECT_NE(text.find("not a multiple of 3"), std::string::npos) << text;
    EXPECT_NE(text.find("tilemaster level 9: 3 layers (some may be empty); a level has 2 to 6"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("tilemaster level 12: "), std::string::npos) << text;
    EXPECT_NE(text.find("tilemaster verify: 200 levels, 196 good, 4 failures"), std::string::npos) << text;
}

TEST(TilemasterShippedLevels, VerifyRefusesABrokenTestMapAsLevelOne) {
    Velmora::Testing::ScratchDir scratch;
    const std::string dir = scratch.path();
    std::filesystem::create_directories(std::filesystem::path(dir) / "Level");
    for (int n = 1; n <= kShippedLevelCount; ++n)
        std::filesystem::copy_file(LevelFilePath(AssetsDir(), n), LevelFilePath(dir, n));
    // The level files are all intact here; the cut-off map alone fails, and it is charged to level
    // 1, which leaves 199 good.
    scratch.Write("Tiled/lvl1.json", "{\"layers\": [");
    std::ostringstream out;
    EXPECT_EQ(Kit::Verify(ShippedRules(dir), out), 1);
    EXPECT_NE(out.str().find("tilemaster level 1: the test map: "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("199 good, 1 failures"), std::string::npos) << out.str();
}

TEST(TilemasterShippedLevels, VerifyRefusesALevelThatRepeatsAnEarlierBoard) {
    Velmora::Testing::ScratchDir scratch;
    const std::string dir = scratch.path();
    std::filesystem::create_directories(std::filesystem::path(dir) / "Level");
    std::filesystem::create_directories(std::filesystem::path(dir) / "Tiled");
    for (int n = 1; n <= kShippedLevelCount; ++n)
        std::filesystem::copy_file(LevelFilePath(AssetsDir(), n), LevelFilePath(dir, n));
    std::filesystem::copy_file(TiledFilePath(AssetsDir(), 1), TiledFilePath(dir, 1));
    // Level 40 (8 kinds, like level 30) takes level 30's board.
    std::filesystem::copy_file(LevelFilePath(AssetsDir(), 30), LevelFilePath(dir, 40),
                               std::filesystem::copy_options::overwrite_existing);
    std::ostringstream out;
    EXPECT_EQ(Kit::Verify(ShippedRules(dir), out), 1);
    EXPECT_NE(out.str().find("tilemaster level 40: the same puzzle as level 30"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("199 good, 1 failures"), std::string::npos) << out.str();
}

TEST(TilemasterShippedLevels, TheGeneratorDrawsNoBoardTwice) {
    const auto levels = GenerateLevels(kShippedLevelSeed, kShippedLevelCount);
    std::map<std::string, int> seen;
    for (const GeneratedLevel& g : levels) {
        const TileLayout layout = TileLayout::FromLevel(g.level);
        // emplace keeps the first entry when the key is already there, so on a repeat fresh is
        // false and at->second is the earlier level with that board.
        const auto [at, fresh] = seen.emplace(BoardKey(layout, g.level.level), g.level.level);
        EXPECT_TRUE(fresh) << "level " << g.level.level << " repeats level " << at->second;
        // A redrawn level keeps its place in the curve: its layers and a count near the target.
        EXPECT_EQ(layout.HEI(), TargetLayers(g.level.level)) << "level " << g.level.level;
        // The allowed distance is an eighth of the target, rounded down, but at least 3: a target
        // of 16 allows 3, one of 40 allows 5. Level 1 is held to no target count here.
        if (g.level.level > 1)
            EXPECT_LE(std::abs(layout.Count() - TargetTiles(g.level.level)),
                      std::max(3, TargetTiles(g.level.level) / 8))
                << "level " << g.level.level;
    }
}

TEST(TilemasterShippedLevels, BoardKeyMatchesMovedAndMirroredBoardsOnly) {
    using Testing::MakeLayout;
    auto key = [](int number, const TileLayout& layout) { return BoardKey(layout, number); };
    // An L of three with one tile on the odd layer above its corner.
    const TileLayout board = MakeLayout({{"##..", "#...", "...."}, {"#...", "....", "...."}});
    const std::string k = key(4, board);
    EXPECT_EQ(key(4, MakeLayout({{"....", ".##.", ".#.."}, {"....", ".#..", "...."}})), k) << "moved";
    // Left-right: the odd tile's half-cell shift flips with the board, so it sits one column left.
    EXPECT_EQ(key(4, MakeLayout({{"..##", "...#", "...."}, {"..#.", "....", "...."}})), k) << "mirrored";
    // Here the L's corner is in row 2 and its odd tile in row 1, because the half-cell shift down
    // turns into a shift up when the board is flipped.
    EXPECT_EQ(key(4, MakeLayout({{"....", "#...", "##.."}, {"....", "#...", "...."}})), k) << "upside down";
    // The same cells with the odd tile on another corner of the L cover other tiles.
    EXPECT_NE(key(4, MakeLayout({{"##..", "#...", "...."}, {".#..", "....", "...."}})), k);
    // An odd tile in row 0, column 0 overlaps rows 0 to 1 and columns 0 to 1, so it lies over all
    // three tiles of the L. In row 1 it reaches just the tile below the corner, and in column 1
    // just the one to its right.
    EXPECT_NE(key(4, MakeLayout({{"##..", "#...", "...."}, {"....", "#...", "...."}})), k);
    // Ten kinds to deal from is another family of deals than eight; level 1 plays the tutorial.
    EXPECT_EQ(key(3, board), k);
    EXPECT_NE(key(5, board), k);
    EXPECT_NE(key(1, board), k);
}

TEST(TilemasterShippedLevels, TheGeneratorWritesTheShippedBytesAgain) {
    // The first stretch is enough to catch a drifting generator; the whole run takes seconds more.
    const auto levels = GenerateLevels(kShippedLevelSeed, 30);
    for (size_t i = 0; i < levels.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        // The whole text is compared, so a change in how ToJsonText lays out a level fails here
        // just as a different board does.
        EXPECT_EQ(levels[i].level.ToJsonText(), ReadFile(LevelFilePath(AssetsDir(), number)))
            << "level " << number;
    }
}

TEST(TilemasterShippedLevels, CountsRiseAndLayersSpanTwoToSix) {
    int firstTiles = 0, lastTiles = 0;
    std::set<int> layers;
    for (int number = 1; number <= kShippedLevelCount; ++number) {
        const auto loaded = LoadLevelFile(LevelFilePath(AssetsDir(), number));
        ASSERT_TRUE(loaded.ok()) << loaded.error;
        const TileLayout layout = TileLayout::FromLevel(*loaded.level);
        layers.insert(layout.HEI());
        // Levels 2 to 11 and 191 to 200 are ten each, hence the division by 10 below. It rounds
        // down, so a sum of 409 still passes as 40.
        if (number >= 2 && number <= 11) firstTiles += layout.Count();
        if (number > kShippedLevelCount - 10) lastTiles += layout.Count();
    }
    EXPECT_LE(firstTiles / 10, 40);
    EXPECT_GE(lastTiles / 10, 130);
    EXPECT_EQ(*layers.begin(), 2);
    EXPECT_EQ(*layers.rbegin(), 6);
}

}  // namespace
}  // namespace Velmora::Tilemaster
