/*
 * Checks how level text becomes a board and how bad text is refused. A level goes through
 * ParseLevel into GameLevelData and from there into BirdSortBoard::FromLevel, while the feature
 * table has its own parser, which reports through a string. The last test compares levels by
 * fingerprint, built straight from data without any text.
 */
#include <gtest/gtest.h>

#include "games/birdsort/rules/BirdSortBoard.h"
#include "games/birdsort/rules/GameLevelData.h"
#include "games/birdsort/rules/LevelGenerator.h"
#include "games/birdsort/rules/NewTypeTable.h"

namespace {

// The file counts types, branches and ids from one and the board counts them from zero, so type 2
// on branch 1 becomes kind 1 on branch 0. The bird with file id 2 is the only one on branch 3 and
// gets board id 1.
TEST(BirdSortLevelFile, PiecesPerchInFileOrderAndKindsAreOneBased) {
    LevelLoadResult r = ParseLevel(R"({"branch":3,"max":4,"pieces":[
        {"id":1,"type":2,"branch":1,"possition":0},{"id":2,"type":1,"branch":3,"possition":0},
        {"id":3,"type":1,"branch":1,"possition":1},{"id":4,"type":1,"branch":1,"possition":2},
        {"id":5,"type":1,"branch":1,"possition":3},{"id":6,"type":2,"branch":2,"possition":0},
        {"id":7,"type":2,"branch":2,"possition":1},{"id":8,"type":2,"branch":2,"possition":2}]})",
                                   "lvl");
    ASSERT_TRUE(r.ok()) << r.error;
    BirdSortBoard b = BirdSortBoard::FromLevel(*r.level);
    EXPECT_EQ(b.BranchCount(), 3);
    EXPECT_EQ(b.Count(0), 4);
    EXPECT_EQ(b.Branch(0).birds[0].kind, 1);
    EXPECT_EQ(b.TopKind(0), 0);
    EXPECT_EQ(b.Branch(2).birds[0].id, 1);  // creation order is file order
    // Writing the level and parsing it again must give an equal level, so a field the writer drops
    // would show here.
    EXPECT_EQ(ParseLevel(r.level->ToJsonText(), "again").level, r.level);
}

TEST(BirdSortLevelFile, BrokenFilesAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Several rows break more than one rule, so they also fix the order of the checks. Five birds
    // of one type on a branch are no multiple of 4 either, yet the full branch is what gets
    // reported; a lone bird of type 18 is refused for its drawing, not for its number.
    const Case cases[] = {
        {"", "not JSON"},
        {"[]", "not a JSON object"},
        {R"({"pieces":[]})", "missing \"branch\""},
        {R"({"branch":0,"pieces":[]})", "a level has 1 to"},
        {R"({"branch":2,"pieces":{}})", "not a list"},
        {R"({"branch":2,"pieces":[]})", "no birds"},
        {R"({"branch":2,"pieces":[{"type":1,"branch":3}]})", "is not one of the 2 branches"},
        {R"({"branch":2,"pieces":[{"type":18,"branch":1}]})", "has no drawing"},
        {R"({"branch":2,"pieces":[{"type":0,"branch":1}]})", "has no drawing"},
        {R"({"branch":2,"pieces":[{"type":"a","branch":1}]})", "not a whole number"},
        {R"({"branch":2,"pieces":[{"type":1,"branch":1},{"type":1,"branch":1},{"type":1,"branch":1},
            {"type":1,"branch":1},{"type":1,"branch":1}]})",
         "more than 4 birds"},
        {R"({"branch":2,"pieces":[{"type":1,"branch":1},{"type":1,"branch":2}]})", "not a multiple of 4"},
    };
    for (const Case& c : cases) {
        LevelLoadResult r = ParseLevel(c.text, "Level_Bird_Data/lvl9");
        EXPECT_FALSE(r.ok()) << c.text;
        // The name given to the parser has to appear in the reason, so that a failure among many
        // level files can be traced to its file.
        EXPECT_NE(r.error.find("Level_Bird_Data/lvl9: "), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.text << " -> " << r.error;
    }
}

// The first case is what the fuzzer found: a number only a double holds, cast to int (undefined).
TEST(BirdSortLevelFile, FeatureTableRefusesNumbersAnIntCannotHold) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // The limits are tested one step outside the int range: 2147483648 is one above the largest
    // value and -2147483649 one below the smallest. The reason names the row, and for a list also
    // the element, both counted from zero.
    const Case cases[] = {
        {R"({"newBranch":[{"IdCanhHaveLong":99999999999999999997}]})",
         "newBranch[0]: \"IdCanhHaveLong\" is not a whole number"},
        {R"({"newBranch":[{"whatLevel":3},{"whatLevel":4.5}]})",
         "newBranch[1]: \"whatLevel\" is not a whole number"},
        {R"({"newBranch":[{"BoomCountdown":2147483648}]})", "\"BoomCountdown\" is too large"},
        {R"({"newBranch":[{"IdChimHaveBoom":-2147483649}]})", "\"IdChimHaveBoom\" is out of range"},
        {R"({"newBranch":[{"chimHaveKey":[1,2,-1e300]}]})", "\"chimHaveKey[2]\" is not a whole number"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(ParseNewTypeTable(c.text, &why)) << c.text;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.text << " -> " << why;
    }
    std::string why;
    // A negative countdown is still a whole number within range, so the parser accepts it. The
    // lookup below goes by the level number 7, not by the row's position 0.
    const auto table = ParseNewTypeTable(
        R"({"newBranch":[{"whatLevel":7,"isBoom":true,"IdChimHaveBoom":2,"BoomCountdown":-3,"chimHaveKey":[1,4]}]})",
        &why);
    ASSERT_TRUE(table) << why;
    EXPECT_EQ(table->Boom_GetChimIDHaveBoom(7), 2);
    EXPECT_EQ(table->newBranch[0].chimHaveKey, (std::vector<int>{1, 4}));
}

TEST(BirdSortLevelFile, FingerprintIgnoresKindNamesAndBranchOrder) {
    GameLevelData a;
    a.branch = 3;
    // Branch 1 holds 1,2 and branch 2 holds 2,1. The second level has the same pattern with 1
    // renamed to 5, 2 renamed to 1, and the branches moved to 3 and 1, so both must give one
    // fingerprint.
    a.pieces = {{1, 1, 1, 0}, {2, 2, 1, 1}, {3, 2, 2, 0}, {4, 1, 2, 1}};
    GameLevelData b;
    b.branch = 3;
    b.pieces = {{1, 5, 3, 0}, {2, 1, 3, 1}, {3, 1, 1, 0}, {4, 5, 1, 1}};
    EXPECT_EQ(LevelFingerprint(a), LevelFingerprint(b));
    GameLevelData c = a;
    c.pieces[1].type = 1, c.pieces[3].type = 2;  // 1,1 / 2,2: another puzzle
    EXPECT_NE(LevelFingerprint(a), LevelFingerprint(c));
}

}  // namespace
