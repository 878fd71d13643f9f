// The level tools over the kit's contract: verify names a broken level and a repeated puzzle by
// number; solve prints the flicks the robot plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "games/ordering/rules/ORB_Generator.h"
#include "games/ordering/rules/ORB_LevelTools.h"
#include "tests/platform/services_test_support.h"

namespace {

std::string ShippedAssets() {
    return (std::filesystem::path(__FILE__).parent_path() / "../../../assets").lexically_normal().string();
}

TEST(OrderingTools, VerifyNamesABrokenLevelAndARepeatedPuzzle) {
    Velmora::Testing::ScratchDir assets;
    std::filesystem::copy(ShippedAssets() + "/order", assets.path() + "/order");
    assets.Write("order/lvl7.json",
                 R"({"col": 3, "row": 3, "pieces": [{"id": 1, "type": 1, "possition": 10}]})");
    std::filesystem::copy_file(ORB_LevelFilePath(assets.path(), 8), ORB_LevelFilePath(assets.path(), 9),
                               std::filesystem::copy_options::overwrite_existing);
    // Level 11, already ordered: it loads, but a player would win it before a move.
    ORB_Board ordered(3, 3);
    for (int p = 1; p <= 8; ++p) ordered.Set(ORB_Board::PositionToCell(p, 3, 3), p);
    assets.Write("order/lvl11.json", ordered.ToLevel().ToJsonText());

    std::ostringstream out;
    EXPECT_EQ(ORB_VerifyLevels(assets.path(), out), 1);
    const std::string text = out.str();
    EXPECT_NE(text.find("ordering level 7: " + ORB_LevelFilePath(assets.path(), 7) +
                        ": piece 1 stands at position 10"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("ordering level 9: the same puzzle as level 8"), std::string::npos) << text;
    EXPECT_NE(text.find("ordering level 11: is already ordered"), std::string::npos) << text;
    EXPECT_NE(text.find("297 good, 3 failures"), std::string::npos) << text;
}

TEST(OrderingTools, SolvePrintsTheFlicksOfLevelOne) {
    std::ostringstream out;
    EXPECT_EQ(ORB_SolveLevel(ShippedAssets(), 1, out), 0);
    EXPECT_NE(out.str().find("1 moves, shortest"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("1. 2,0,Left"), std::string::npos) << out.str();
}

}  // namespace
