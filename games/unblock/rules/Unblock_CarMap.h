#pragma once
// One decoded level: its stated minimum number of moves and its cars in row order. Row order
// is the order of the cars in play, which the tutorial scripts and solver moves index into.
#include <functional>
#include <string_view>
#include <vector>

#include "games/unblock/rules/Unblock_CarPosition.h"

namespace Velmora::Unblock {

struct Unblock_CarMap {
    int minMoves = 0;
    std::vector<Unblock_CarPosition> pieces;

    // One line per piece, "x: 0\ty: 2\ttype: 1", handed to `writeLine` (the game passes its
    // debug log; the rules themselves never log).
    void PrintMap(const std::function<void(std::string_view)>& writeLine) const;
};

}  // namespace Velmora::Unblock
