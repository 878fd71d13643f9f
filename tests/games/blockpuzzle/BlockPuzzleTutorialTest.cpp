/*
 * Checks the tutorial's data without building a scene. Map text is parsed into a grid, compared
 * with the picture kept in code, and then played one move ahead with the rule functions to show
 * that the guided drop clears a line. The last test runs the content check over the whole assets
 * folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "games/blockpuzzle/rules/BlockPuzzleTools.h"
#include "games/blockpuzzle/rules/LineClear.h"
#include "games/blockpuzzle/rules/Tutorial.h"

namespace Velmora::BlockFit {
namespace {

// The environment variable wins; otherwise the folder is found relative to this source file.
std::string AssetsDir() {
    if (const char* dir = std::getenv("VELMORA_ASSETS")) return dir;
    return (std::filesystem::path(__FILE__).parent_path() / "../../../assets").string();
}

TEST(BlockPuzzleTutorialMap, TheFirstEntryIsTheBottomLeftSquare) {
    std::vector<int> data(100, 0);
    data[0] = 1;   // the map's top-left cell
    // Index 19 is column 19 % 10 = 9 and row 19 / 10 = 1, hence the square (9, 1) below.
    data[19] = 7;  // any tile id counts
    auto grid = TutorialGrid(data, 10, 10);
    ASSERT_TRUE(grid);
    EXPECT_TRUE(grid->Occupied(0, 0));
    EXPECT_TRUE(grid->Occupied(9, 1));
    EXPECT_FALSE(grid->Occupied(0, 9));
    EXPECT_EQ(grid->FreeCount(), 98);

    std::string error;
    // The 64 entries do match 8 x 8, so it is the size itself that is refused. The 99 entries
    // further down fail on their number although the size is right.
    EXPECT_FALSE(TutorialGrid(std::vector<int>(64, 0), 8, 8, &error));
    EXPECT_NE(error.find("8 x 8"), std::string::npos);
    EXPECT_FALSE(TutorialGrid(std::vector<int>(99, 0), 10, 10, &error));
}

TEST(BlockPuzzleTutorialMap, BrokenMapTextsAreRefusedWithTheirReason) {
    std::string error;
    EXPECT_FALSE(ReadTutorialBoard("{not json", "t.json", &error));
    EXPECT_NE(error.find("t.json"), std::string::npos);
    // This text is valid JSON, so it gets past the parser and is refused for its content.
    EXPECT_FALSE(ReadTutorialBoard(R"({"width":10,"height":10,"layers":[]})", "t.json", &error));
    EXPECT_NE(error.find("no layer"), std::string::npos);
}

TEST(BlockPuzzleTutorialMap, ShippedMapIsTheAuthoredBoardUpsideDown) {
    std::ifstream in(TutorialMapFile(AssetsDir()));
    ASSERT_TRUE(in) << TutorialMapFile(AssetsDir());
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto board = ReadTutorialBoard(text.str(), "tutorial1", &error);
    ASSERT_TRUE(board) << error;
    EXPECT_EQ(*board, TutorialPictureGrid());
    // The authored bottom row "###.######" is the file's first row.
    EXPECT_TRUE(board->Occupied(0, 0));
    // The gap in "###.######" is at column 3. No line may be full yet, or the player's first drop
    // would not be what clears one.
    EXPECT_FALSE(board->Occupied(3, 0));
    EXPECT_TRUE(FullLines(*board).empty());
}

TEST(BlockPuzzleTutorialMap, TheDraggableShapeOverTheHandsSquareClearsALine) {
    const Tutorial& t = TutorialAsset();
    ASSERT_EQ(t.data.size(), size_t(kInventorySlots));
    const ShapeData& shape = t.data[size_t(t.indexChoose - 1)];
    Grid board = TutorialPictureGrid();
    // Centred on the hand's square.
    Fit at{kTutorialTargetY, kTutorialTargetX - shape.W / 2};
    ASSERT_TRUE(FitsAt(shape, board, at));
    Place(shape, board, at);
    // Exactly one row fills and no other, which gives the 100 points the scene shows for this
    // drop.
    EXPECT_EQ(FullLines(board).rows, std::vector<int>{kTutorialTargetY});
    EXPECT_EQ(LineScore(FullLines(board)), 100);
}

TEST(BlockPuzzleContent, VerifyPassesOnTheShippedContentAndNamesAMissingMap) {
    std::ostringstream out;
    EXPECT_EQ(VerifyContent(AssetsDir(), out), 0) << out.str();
    std::ostringstream missing;
    EXPECT_EQ(VerifyContent("/nonexistent", missing), 1);
    EXPECT_NE(missing.str().find("missing"), std::string::npos);
}

}  // namespace
}  // namespace Velmora::BlockFit
