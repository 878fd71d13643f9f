#pragma once
// Optimal solutions in the move metric: one move is one car slid any number of free cells
// along its lane, and the goal is the main car with its anchor at x = 4. Breadth-first search
// over packed states, so the first goal reached is at the minimum number of moves.
#include <cstddef>
#include <string>
#include <vector>

#include "games/kit/rules/VisitedTable.h"
#include "games/unblock/rules/Unblock_CarMap.h"
#include "games/unblock/rules/Unblock_PackedLot.h"

namespace Velmora::Unblock {

// One solver move as plain data. `car` indexes the level's pieces in row order (the order of
// the cars in play); `delta` is the signed number of cells along the car's lane, positive to
// the right (horizontal kinds 1, 2, 4) or up (vertical kinds 3, 5). The cells between are free
// when the move is played, so a drag of |delta| cells in that direction plays it exactly.
struct CarMove {
    int car = 0;
    int delta = 0;
    bool operator==(const CarMove&) const = default;
};

struct Solution {
    bool solved = false;
    int minMoves = -1;           // number of moves of `moves` when solved
    std::vector<CarMove> moves;  // one optimal solution, in playing order
    std::size_t statesVisited = 0;
    std::string error;  // why the map is not a playable lot, when it is not
};

// Keeps its buffers between calls, so solving many levels in a row does not reallocate.
class Solver {
  public:
    Solution Solve(const Unblock_CarMap& map);
    Solution Solve(const PackedLot& lot, LotState start);

    // Bytes held by the search buffers (after the largest search so far).
    std::size_t MemoryBytes() const;

  private:
    StateIndex visited_;
    std::vector<LotState> states_;        // in breadth-first order
    std::vector<std::uint32_t> parents_;  // index of the state each one was reached from
};

// Plays `moves` on a copy of the map with the game's own move rule (MoveMatrix) and tells
// whether every move travels its full delta and the main car ends at the exit.
bool PlaysOut(const Unblock_CarMap& map, const std::vector<CarMove>& moves, std::string* error = nullptr);

}  // namespace Velmora::Unblock
