#pragma once
// Counts the ways to finish a level under the game's own step rule: a depth-first search that
// drives CN_Board (Touch and Undo), pruned by the next given number's distance, by cells left with
// too few free neighbours and by free cells cut off from the chain's end. The count stops at
// `limit`, so "1" proves the solution unique.
#include <vector>

#include "games/numberconnect/rules/CN_Level.h"

namespace Velmora::ChainsNumber {

struct CountResult {
    int solutions = 0;       // 0 .. limit
    long nodes = 0;          // steps tried: the search effort
    bool exhausted = false;  // the node budget ran out before the count was settled
    // The solutions found, each the chain's cells (indexes into the board's cells) from cell 1 on.
    std::vector<std::vector<int>> chains;
};

// `nodeBudget` < 0: no budget.
CountResult CountSolutions(const CN_Level& level, int limit = 2, long nodeBudget = -1);

}  // namespace Velmora::ChainsNumber
