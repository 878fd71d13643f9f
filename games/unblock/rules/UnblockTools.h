#pragma once
// The level tools over the kit's rules contract: `levels verify unblock`, `levels survey unblock`,
// `solve unblock N` and `bench solve unblock`. Moves print as "car index (kind at anchor)
// direction cells [car delta]", coordinates as in Unblock_CarKind.h.
#include <string>
#include <string_view>
#include <vector>

#include "games/kit/rules/LevelTools.h"
#include "games/unblock/rules/Unblock_Board.h"
#include "games/unblock/rules/Unblock_CarMap.h"
#include "games/unblock/rules/Unblock_Solver.h"

namespace Velmora::Unblock {

// One row of the level table as the tools read it.
struct TableRow {
    int row = 0;
    std::string text;
    Unblock_CarMap map;
    bool given = false;  // the content fixes it verbatim (see kGivenRows)
};

// The lot while the tools play it: the cars in row order and their occupancy grid.
struct LotPlay {
    std::vector<Unblock_CarPosition> cars;
    Board board;
};

using UnblockRules = Kit::LevelRules<TableRow, LotPlay, CarMove>;

// Row `row` read strictly (DecodeRowChecked); the reason when it is not table content.
Kit::Loaded<TableRow> ReadRow(int row, std::string_view text);

// All 2001 table rows: numbers 1..2000 are the levels, number 0 is data1[500], which no level
// reads. Beyond the kit's checks: the layout rules, the move band of each block, rising difficulty
// among the generated rows of a block, and the stated minMoves being the solver's minimum (a given
// row that differs is kept and counted as a note). Two rows with the same cars are the same
// puzzle, whatever their stated counts.
UnblockRules ShippedRules();

}  // namespace Velmora::Unblock
