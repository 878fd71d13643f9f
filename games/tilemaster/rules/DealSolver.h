#pragma once
// Decides whether one dealt board can be cleared without aids, playing with full knowledge of
// the covered tiles: depth-first over the picks, with the 7-slot tray and merges of three, and
// a table of positions already proven lost (a position is the set of tiles taken: the tray
// follows from it, since each kind's tray count is its taken count mod 3).
#include <vector>

#include "games/tilemaster/rules/TileLayout.h"
#include "games/tilemaster/rules/Tray.h"

namespace Velmora::Tilemaster {

struct DealSolveOptions {
    int slot = Tray::SlotTotal;
    long nodeLimit = 300000;  // picks tried before the search gives up undecided
    // Only tiles that nothing is drawn over (from any layer above) can be picked: what a finger
    // can reach, stricter than the covering rule.
    bool reachableOnly = false;
};

struct DealSolveResult {
    enum class Verdict { Winnable, Unwinnable, Undecided };
    Verdict verdict = Verdict::Undecided;
    std::vector<int> picks;  // the winning picks, tile indexes in order (when Winnable)
    long nodes = 0;
    bool winnable() const { return verdict == Verdict::Winnable; }
};

// `kinds` gives each tile's picture kind, in creation order.
DealSolveResult SolveDeal(const TileLayout& layout, const std::vector<int>& kinds,
                          const DealSolveOptions& options = {});

// The solver's choice from a position in play (the robot's): the picks that clear the rest of
// the board from here, given the tiles already taken and the tray's kinds, or empty when none is
// found. `taken[i]` is true for tiles off the board (in the tray or merged).
DealSolveResult SolveFrom(const TileLayout& layout, const std::vector<int>& kinds,
                          const std::vector<bool>& taken, const DealSolveOptions& options = {});

}  // namespace Velmora::Tilemaster
