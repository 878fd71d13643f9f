#pragma once
// The level table held in the program: data1 (501 rows, the last reached by no level) and
// data2..data4 (500 rows each). getLevel decodes the row of a level the way the game always
// has (see DecodeRow); the verifier checks the rows strictly.
#include <string>
#include <vector>

#include "games/unblock/rules/Unblock_CarMap.h"

namespace Velmora::Unblock {

class Unblock_Map {
  public:
    Unblock_Map();

    // Levels 1..2000; 2001 and above (and, defensively, anything below 1) give level 1's layout.
    Unblock_CarMap getLevel(int pStage) const;

    // The row a level reads (same choice as getLevel).
    const std::string& RowOfLevelText(int pStage) const;
    // Row 0..2000 of the whole table, in the layout of Unblock_TableLayout.h.
    const std::string& Row(int row) const;

    std::vector<std::string> data1;
    std::vector<std::string> data2;
    std::vector<std::string> data3;
    std::vector<std::string> data4;
};

}  // namespace Velmora::Unblock
