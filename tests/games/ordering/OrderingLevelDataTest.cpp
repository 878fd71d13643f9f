/*
 * Tests the level file parser from both ends: a good text must give the right level and board and
 * survive being written and read again, and each broken text must be refused with a message that
 * names the source and the fault. The texts are parsed from memory, apart from one path that does
 * not exist.
 */
#include <gtest/gtest.h>

#include "games/ordering/rules/ORB_Board.h"
#include "games/ordering/rules/ORB_LevelData.h"

namespace {

TEST(OrderingLevelData, ReadsTheFileFormatAndPlacesBlocksByPosition) {
    // The pieces are listed out of position order, so placement has to come from "possition" and
    // not from the order in the list. On this 2 x 2 board, position 3 is the bottom left cell (0,
    // 0).
    const char* text = R"({"col": 2, "row": 2, "time": 40, "pieces": [
        {"id": 3, "type": 1, "possition": 1}, {"id": 1, "type": 2, "possition": 2},
        {"id": 2, "type": 1, "possition": 4}, {"id": 4, "type": 0, "possition": 3}]})";
    const ORB_LevelLoadResult r = ORB_ParseLevel(text, "order/lvl9");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.level->col, 2);
    EXPECT_EQ(r.level->time, 40);
    const ORB_Board b = ORB_Board::FromLevel(*r.level);
    EXPECT_EQ(b.At({0, 1}), 3);  // position 1: top left
    EXPECT_EQ(b.At({1, 1}), 1);  // any type but 0 is a block
    EXPECT_EQ(b.At({0, 0}), 0);  // the type-0 piece makes no block
    EXPECT_EQ(b.At({1, 0}), 2);
    // Written back and read again, it is the same level.
    const ORB_LevelLoadResult again = ORB_ParseLevel(r.level->ToJsonText(), "again");
    ASSERT_TRUE(again.ok()) << again.error;
    EXPECT_EQ(*again.level, *r.level);
    // The name carries no ".json"; the number is not padded.
    EXPECT_EQ(ORB_LevelResourceName(12), "order/lvl12");
}

TEST(OrderingLevelData, BrokenFilesAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        // A fragment of the expected message, not the whole of it.
        const char* reason;
    };
    // The cases go from the text as a whole to the board's size, the list and then single pieces.
    // The format's key is spelled "possition", so a piece with "position" counts as lacking it. On
    // a 3 x 3 board positions run from 1 to 9, and 0 and 10 test just past both ends. An id may
    // not repeat even when one of its pieces is a hole, and a number too big for a 32-bit int must
    // be refused, not wrapped.
    const Case cases[] = {
        {"", "not JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"row": 3, "pieces": []})", "missing \"col\""},
        {R"({"col": "3", "row": 3, "pieces": []})", "\"col\" is not a whole number"},
        {R"({"col": 0, "row": 3, "pieces": []})", "\"col\" is 0"},
        {R"({"col": 3, "row": 99, "pieces": []})", "\"row\" is 99"},
        {R"({"col": 3, "row": 3})", "missing \"pieces\""},
        {R"({"col": 3, "row": 3, "pieces": {}})", "\"pieces\" is not a list"},
        {R"({"col": 3, "row": 3, "pieces": [7]})", "piece 1 is not an object"},
        {R"({"col": 3, "row": 3, "pieces": [{"id": 1, "type": 1}]})", "piece 1: missing \"possition\""},
        {R"({"col": 3, "row": 3, "pieces": [{"id": 1, "type": 1, "position": 1}]})", "missing \"possition\""},
        {R"({"col": 3, "row": 3, "pieces": [{"id": 1, "type": 1, "possition": 10}]})", "outside the board"},
        {R"({"col": 3, "row": 3, "pieces": [{"id": 1, "type": 1, "possition": 0}]})", "outside the board"},
        {R"({"col": 3, "row": 3, "pieces": [{"id": 1, "type": 1, "possition": 1}, {"id": 2, "type": 1, "possition": 1}]})",
         "another piece already holds"},
        {R"({"col": 3, "row": 3, "pieces": [{"id": 10, "type": 1, "possition": 1}]})",
         "has id 10, outside 1..9"},
        {R"({"col": 3, "row": 3, "pieces": [{"id": 4, "type": 1, "possition": 1}, {"id": 4, "type": 0, "possition": 2}]})",
         "used twice"},
        {R"({"col": 3, "row": 3, "pieces": [{"id": 99999999999, "type": 1, "possition": 1}]})", "too large"},
    };
    for (const Case& c : cases) {
        const ORB_LevelLoadResult r = ORB_ParseLevel(c.text, "order/lvl5");
        EXPECT_FALSE(r.ok()) << c.text;
        // The name passed to the parser must lead into the message, so that a bad level can be
        // traced to its file.
        EXPECT_NE(r.error.find("order/lvl5: "), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.text << " gave: " << r.error;
    }
    // A file that cannot be read comes back as a failed result too, so callers have one check to
    // make.
    EXPECT_FALSE(ORB_LoadLevelFile("/nonexistent/order/lvl1.json").ok());
}

}  // namespace
