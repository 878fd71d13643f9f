// The level tools over the kit's contract: `levels verify` fails on a level with a second solution,
// on a mirror image of an earlier level and on a broken file, naming each; a good level passes.
#include <gtest/gtest.h>

#include <sstream>

#include "games/numberconnect/rules/CN_LevelLoader.h"
#include "games/numberconnect/rules/CN_Tools.h"
#include "tests/games/numberconnect/CN_TestLevels.h"
#include "tests/platform/services_test_support.h"

namespace Velmora::ChainsNumber {
namespace {

using Testing::Drawn;
using Testing::Snake;

TEST(CN_Tools, VerifyNamesEveryBadLevel) {
    Velmora::Testing::ScratchDir dir;
    auto write = [&](int level, const std::string& text) {
        dir.Write(LevelResourceName(level) + ".json", text);
    };
    write(1, Drawn(4, 1, {-1, 2, 3, -4}).ToJsonText());
    // The same row seen in a mirror: the same puzzle.
    write(2, Drawn(4, 1, {-4, 3, 2, -1}).ToJsonText());
    // The snake with 1, 5 and 9 given has a second way through.
    write(3, Snake().ToJsonText());
    write(4, "{\"col\": 2, \"row\": ");
    write(5, Drawn(3, 1, {-1, 2, -3}).ToJsonText());
    Kit::LevelRules<CN_Level, CN_Board, int> rules = Rules(dir.path());
    rules.levelCount = 5;
    std::ostringstream out;
    EXPECT_EQ(Kit::Verify(rules, out), 1);
    const std::string text = out.str();
    EXPECT_NE(text.find("numberconnect level 2: the same puzzle as level 1"), std::string::npos) << text;
    EXPECT_NE(text.find("numberconnect level 3: more than one solution"), std::string::npos) << text;
    EXPECT_NE(text.find("numberconnect level 4: "), std::string::npos) << text;
    EXPECT_EQ(text.find("numberconnect level 1:"), std::string::npos) << text;
    EXPECT_EQ(text.find("numberconnect level 5:"), std::string::npos) << text;
    EXPECT_NE(text.find("5 levels, 2 good, 3 failures"), std::string::npos) << text;
}

}  // namespace
}  // namespace Velmora::ChainsNumber
