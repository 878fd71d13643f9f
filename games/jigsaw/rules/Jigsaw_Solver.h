#pragma once
// Exact cover of a level's free ground by its shapes, placed without rotation as the game allows.
// The search always covers the lowest free cell (rows from the bottom, then columns from the left)
// with the first cell of some unused shape; shapes that look alike are tried once per cell, so it
// counts distinct tilings, not orderings of equal shapes.
#include <vector>

#include "games/jigsaw/rules/Jigsaw_Level.h"
#include "games/jigsaw/rules/Jigsaw_Play.h"

namespace Velmora::Jigsaw {

struct SolveResult {
    bool solved = false;
    long tilings = 0;           // distinct tilings found (stops counting at the limit)
    bool countCapped = false;   // the limit was reached: there may be more
    long nodes = 0;             // placements tried: the search effort
    std::vector<Cell> anchors;  // per shape: the bottom-left of its cells in the first tiling found
};

SolveResult Solve(const JigsawLevel& level, long tilingLimit = 1000);

}  // namespace Velmora::Jigsaw
