/*
 * Checks how a row of text becomes a lot of cars and which row each level reads. A row is a move
 * count, a space, then two characters per car: a cell code and a kind digit. DecodeRow salvages
 * what it can from a bad row, while DecodeRowChecked gives either a map or an error text.
 * Unblock_Map picks the row for a level number and decodes it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/unblock/rules/Unblock_Map.h"
#include "games/unblock/rules/Unblock_RowCodec.h"
#include "games/unblock/rules/Unblock_TableLayout.h"

namespace Velmora::Unblock {
namespace {

using Piece = Unblock_CarPosition;

TEST(UnblockRowCodec, Level1DecodesToItsEightCarsInRowOrder) {
    const Unblock_CarMap map = Unblock_Map().getLevel(1);
    EXPECT_EQ(map.minMoves, 5);
    // Vector equality fixes the order as well as the cars. The last pair of the row, "Q4", gives
    // {1, 3, 3, 4}: 'Q' lies 33 above '0', so column 3 and row 3, and '4' is the kind.
    const std::vector<Piece> expected = {{1, 0, 2, 1}, {1, 0, 0, 3}, {1, 1, 0, 3}, {1, 0, 4, 2},
                                         {1, 3, 0, 5}, {1, 4, 0, 5}, {1, 5, 0, 5}, {1, 3, 3, 4}};
    EXPECT_EQ(map.pieces, expected);
}

// A cell code is the character '0' + 10 * column + row. 'b' lies 50 above '0', so (5, 0); '?' lies
// 15 above it, so (1, 5).
TEST(UnblockRowCodec, CellCodesDecodeToColumnAndRow) {
    struct Case {
        char code;
        int x, y;
    };
    for (const Case& c : std::vector<Case>{
             {'0', 0, 0}, {':', 1, 0}, {'2', 0, 2}, {'b', 5, 0}, {'\\', 4, 4}, {'g', 5, 5}, {'?', 1, 5}}) {
        // A kind 2 car lies across two columns, so at column 5 it sticks out of the lot. The
        // lenient decoder still returns it, which lets every cell be tried with one kind.
        const Unblock_CarMap map = DecodeRow(std::string("3 ") + c.code + "2");
        ASSERT_EQ(map.pieces.size(), 1u) << c.code;
        EXPECT_EQ(map.pieces[0].x, c.x) << c.code;
        EXPECT_EQ(map.pieces[0].y, c.y) << c.code;
        EXPECT_EQ(CellCode(c.x, c.y), c.code);
    }
}

TEST(UnblockRowCodec, LenientDecodingNeverFails) {
    EXPECT_TRUE(DecodeRow("15 2").pieces.empty());     // car part of one character
    EXPECT_EQ(DecodeRow("15 21F").pieces.size(), 1u);  // trailing odd character ignored
    EXPECT_EQ(DecodeRow("abc 21").minMoves, 0);        // not a number reads as 0
    EXPECT_EQ(DecodeRow("abc 21").pieces.size(), 1u);
    EXPECT_TRUE(DecodeRow("15").pieces.empty());  // no car part at all
    EXPECT_TRUE(DecodeRow("").pieces.empty());
}

TEST(UnblockRowCodec, EncodeIsTheInverseOfDecode) {
    for (const GivenRow& given : kGivenRows) {
        // Comparing text instead of maps covers the move count, the car order and the kinds in one
        // go.
        EXPECT_EQ(EncodeRow(DecodeRow(given.text)), given.text);
    }
}

TEST(UnblockMap, LevelsPickTheirRows) {
    const Unblock_Map table;
    EXPECT_EQ(table.data1.size(), 501u);
    EXPECT_EQ(table.data2.size(), 500u);
    EXPECT_EQ(table.data3.size(), 500u);
    EXPECT_EQ(table.data4.size(), 500u);
    // Levels count from 1 and the arrays from 0, so level 500 reads data1[499] and level 501
    // already moves on to data2[0]. The extra row data1[500] is therefore skipped.
    EXPECT_EQ(table.RowOfLevelText(500), table.data1[499]);
    EXPECT_EQ(table.RowOfLevelText(501), table.data2[0]);
    EXPECT_EQ(table.RowOfLevelText(1000), table.data2[499]);
    EXPECT_EQ(table.RowOfLevelText(1001), table.data3[0]);
    EXPECT_EQ(table.RowOfLevelText(1501), table.data4[0]);
    EXPECT_EQ(table.RowOfLevelText(2000), table.data4[499]);
    for (int level = 1; level <= kLevelCount; ++level) {
        // Compares addresses, not text, so another row with the same text would not trip it.
        ASSERT_NE(&table.RowOfLevelText(level), &table.data1[500])
            << "data1[500] is reached by level " << level;
    }
}

TEST(UnblockMap, LevelsPastTheTableAndBelowOnePlayLevel1) {
    const Unblock_Map table;
    for (int level : {2001, 2002, 99999, 0, -4}) {
        EXPECT_EQ(table.getLevel(level).pieces, table.getLevel(1).pieces) << level;
    }
}

TEST(UnblockMap, GivenRowsStandAtTheirPlaces) {
    const Unblock_Map table;
    EXPECT_EQ(table.RowOfLevelText(1), "5 2103:342N5X5b5Q4");
    EXPECT_EQ(table.RowOfLevelText(2), "15 :4;421[244?2F3P5X5");
    EXPECT_EQ(table.RowOfLevelText(3), "16 21H2=3D5N5Y3[3c3");
    EXPECT_EQ(table.RowOfLevelText(502), "23 D2X2E2F132R25403:5G3Y5c3");
    EXPECT_EQ(table.RowOfLevelText(1501), "33 D2X2O421>25433:3E5Q3[3d3f3");
    EXPECT_EQ(table.RowOfLevelText(2000), "32 X2Y2F1=4S215;3H3N3Z5d3f3");
    EXPECT_EQ(table.data1[500], "15 0212E221Q2?2S243F3X5b5");
}

TEST(UnblockRowCodec, PrintMapWritesOneLinePerPiece) {
    std::vector<std::string> lines;
    // The callback gets a view, so each line is copied into a string that outlives the call.
    Unblock_Map().getLevel(1).PrintMap([&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "x: 0\ty: 2\ttype: 1");
    EXPECT_EQ(lines[7], "x: 3\ty: 3\ttype: 4");
}

TEST(UnblockCheckedDecoder, AcceptsValidRows) {
    const CheckedRow checked = DecodeRowChecked("15 :4;421[244?2F3P5X5");
    // Stops the test here on a refusal, because the lines below dereference the map.
    ASSERT_TRUE(checked.map) << checked.error;
    EXPECT_EQ(checked.map->minMoves, 15);
    EXPECT_EQ(checked.map->pieces.size(), 9u);
}

TEST(UnblockCheckedDecoder, RejectsInvalidRowsWithTheReason) {
    struct Case {
        const char* row;
        const char* reason;  // a part of the error text
    };
    // In "2103<2" the main car covers columns 0 and 1 of row 2, and '<' is cell (1, 2), so car 0
    // holds it. In "210313" the upright car at (0, 0) also covers (0, 1), where the next one
    // starts.
    const std::vector<Case> cases = {
        {"15", "no space"},
        {"152103", "no space"},
        {"15 21 03", "more than one space"},
        {" 2103", "not a number"},
        {"1x 2103", "not a number"},
        {"-3 2103", "not a number"},
        {"99999999999 2103", "not a number"},
        {"15 2103:", "odd trailing character"},
        {"15 21/3", "not a cell code"},  // '/' lies below '0'
        {"15 2163", "not a cell code"},  // '6' would be row 6
        {"15 21l3", "not a cell code"},  // 'l' would be column 6
        {"15 2106", "kind \"6\" is not 1..5"},
        {"15 2100", "kind \"0\" is not 1..5"},
        {"15 210x", "kind \"x\" is not 1..5"},
        {"15 21f5", "runs off the lot"},  // vertical truck from (5, 4) up past row 5
        {"15 21Z4", "runs off the lot"},  // horizontal truck from (4, 2) past column 5
        {"15 2103<2", "already taken by car 0"},
        {"15 210313", "already taken by car 1"},
    };
    for (const Case& c : cases) {
        const CheckedRow checked = DecodeRowChecked(c.row);
        EXPECT_FALSE(checked.map) << c.row;
        EXPECT_NE(checked.error.find(c.reason), std::string::npos) << c.row << " gave: " << checked.error;
    }
}

}  // namespace
}  // namespace Velmora::Unblock
