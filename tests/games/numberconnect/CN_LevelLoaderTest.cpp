/*
 * Checks the path from a level number to a usable level: the number gives a resource name and file
 * path, ParseLevel turns the text into a level or an error, and CheckLevel then judges whether the
 * parsed numbers form a playable chain. Parsing and checking are separate steps, so a level can
 * parse and still break a rule.
 */
#include <gtest/gtest.h>

#include "games/numberconnect/rules/CN_LevelLoader.h"
#include "tests/games/numberconnect/CN_TestLevels.h"

namespace Velmora::ChainsNumber {
namespace {

using Testing::Drawn;

TEST(CN_LevelLoader, LevelNReadsFileNPlusFour) {
    EXPECT_EQ(LevelResourceName(1), "numberschain/Data/lvl5");
    EXPECT_EQ(LevelResourceName(396), "numberschain/Data/lvl400");
    EXPECT_EQ(LevelFilePath("/a", 2), "/a/numberschain/Data/lvl6.json");
}

TEST(CN_LevelLoader, ReadsWhatItWrites) {
    // In Drawn a negative number is a cell shown from the start and 0 a blocked one. Two of the
    // nine cells are 0, which leaves 7 open, and the mix makes the round trip carry both kinds.
    const CN_Level level = Drawn(3, 3, {-1, 2, 3, 0, -5, 4, 0, 7, -6});
    const LevelLoadResult back = ParseLevel(level.ToJsonText(), "t");
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(*back.level, level);
    EXPECT_EQ(back.level->OpenCells(), 7);
}

TEST(CN_LevelLoader, RefusesWhatCannotBeBuiltSafely) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"{", "not JSON"},
        {"[1]", "not a JSON object"},
        {R"({"row":2,"grid":[]})", "missing \"col\""},
        {R"({"col":0,"row":2,"grid":[]})", "a level has 1 to 20"},
        {R"({"col":2,"row":21,"grid":[]})", "a level has 1 to 20"},
        {R"({"col":2,"row":2})", "missing \"grid\""},
        {R"({"col":2,"row":2,"grid":{}})", "not a list"},
        {R"({"col":2,"row":2,"grid":[7]})", "cell 1 is not an object"},
        {R"({"col":2,"row":2,"grid":[{"x":0,"y":0,"show":true}]})", "missing \"num\""},
        {R"({"col":2,"row":2,"grid":[{"num":1.5,"x":0,"y":0}]})", "not a whole number"},
        {R"({"col":2,"row":2,"grid":[{"num":199,"x":0,"y":0}]})", "numbers run from 0 to 198"},
        {R"({"col":2,"row":2,"grid":[{"num":-1,"x":0,"y":0}]})", "numbers run from 0 to 198"},
        {R"({"col":2,"row":2,"grid":[{"num":1,"x":2,"y":0}]})", "outside the grid"},
        {R"({"col":2,"row":2,"grid":[{"num":1,"x":0,"y":-1}]})", "outside the grid"},
        {R"({"col":2,"row":2,"grid":[{"num":1,"x":0,"y":0,"show":"yes"}]})", "not true or false"},
        {R"({"col":2,"row":2,"grid":[{"num":99999999999,"x":0,"y":0}]})", "too large"},
    };
    for (const auto& c : cases) {
        const LevelLoadResult r = ParseLevel(c.text, "lvl9");
        EXPECT_FALSE(r.ok()) << c.text;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.text << " -> " << r.error;
        // rfind with position 0 can match only at the start, so the error must begin with the name
        // given to ParseLevel.
        EXPECT_EQ(r.error.rfind("lvl9: ", 0), 0u) << r.error;
    }
}

TEST(CN_LevelLoader, MissingFileNamesThePath) {
    const LevelLoadResult r = LoadLevelFile("/nonexistent/lvl5.json");
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("/nonexistent/lvl5.json"), std::string::npos);
}

// Cells are listed row by row, so {-1, 3, -2} on a 3 x 1 grid puts 2 two columns away from 1. With
// four open cells the largest number is 4, so a 5 is refused.
TEST(CN_LevelLoader, CheckLevelNamesTheBrokenRule) {
    const struct {
        CN_Level level;
        const char* reason;
    } cases[] = {
        {Drawn(2, 2, {-1, 2, 4, -3}), ""},
        {Drawn(2, 2, {1, 2, 4, -3}), "cell 1 is not shown"},
        {Drawn(2, 2, {-1, 2, 2, -3}), "appears twice"},
        {Drawn(3, 1, {-1, 3, -2}), "is not next to"},
        {Drawn(2, 2, {-1, 2, 5, -3}), "above the largest"},
        {Drawn(2, 1, {-1, 0}), "fewer than two"},
    };
    for (const auto& c : cases) {
        const std::string reason = CheckLevel(c.level);
        // The level without a reason must pass, and is compared whole: searching for an empty text
        // succeeds in any message, so find would hide an error.
        if (std::string(c.reason).empty())
            EXPECT_EQ(reason, "");
        else
            EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
    // The same level passes above; without its last cell the 2 x 2 grid lists 3 cells instead of
    // 4.
    CN_Level missing = Drawn(2, 2, {-1, 2, 4, -3});
    missing.grid.pop_back();
    EXPECT_NE(CheckLevel(missing).find("lists 3 cells"), std::string::npos);
}

}  // namespace
}  // namespace Velmora::ChainsNumber
