/*
 * Walks the shipped table by row index and judges the stored text and stated move counts. One test
 * checks every row by itself and against the layouts seen so far; the other compares neighbouring
 * generated rows.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "games/unblock/rules/Unblock_LayoutRules.h"
#include "games/unblock/rules/Unblock_Map.h"
#include "games/unblock/rules/Unblock_RowCodec.h"
#include "games/unblock/rules/Unblock_TableLayout.h"

namespace Velmora::Unblock {
namespace {

// Fast checks of the shipped table; solving every row is `velmora levels verify unblock`.
TEST(UnblockShippedTable, EveryRowIsValidTableContent) {
    const Unblock_Map table;
    std::set<std::string> layouts;
    for (int row = 0; row < kRowCount; ++row) {
        const std::string& text = table.Row(row);
        const CheckedRow checked = DecodeRowChecked(text);
        ASSERT_TRUE(checked.map) << "row " << row << " \"" << text << "\": " << checked.error;
        // An empty string means no complaint. Row 0, which is level 1, is the one row checked with
        // the flag off.
        EXPECT_EQ(CheckLayout(*checked.map, row != 0), "") << "row " << row << " \"" << text << "\"";
        const MoveBand band = BandOfRow(row);
        EXPECT_GE(checked.map->minMoves, band.low) << "row " << row;
        EXPECT_LE(checked.map->minMoves, band.high) << "row " << row;
        // The key is the text after the space, so the same cars under another move count still
        // clash.
        EXPECT_TRUE(layouts.insert(text.substr(text.find(' ') + 1)).second)
            << "row " << row << " repeats a layout";
        // The game's own decoder reads the same cars.
        EXPECT_EQ(DecodeRow(text).pieces, checked.map->pieces) << "row " << row;
    }
}

TEST(UnblockShippedTable, GeneratedRowsRiseInDifficultyWithinEachBlock) {
    const Unblock_Map table;
    int previousBlock = -1;
    int previousMoves = 0;
    for (int row = 0; row < kRowCount; ++row) {
        // Given rows are skipped without touching the previous values, so generated rows on either
        // side of one are still compared.
        if (!GivenRowText(row).empty()) continue;
        const int block = BlockOfRow(row);
        const int moves = DecodeRow(table.Row(row)).minMoves;
        // Equal counts pass, and a new block may start lower than the last one ended.
        if (block == previousBlock) EXPECT_GE(moves, previousMoves) << "row " << row;
        previousBlock = block;
        previousMoves = moves;
    }
}

}  // namespace
}  // namespace Velmora::Unblock
