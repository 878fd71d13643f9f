#pragma once
// A cluster is every state reachable from one layout (moves are reversible, so it is a
// connected component). The generator explores whole clusters to find the state farthest from
// any goal: that state is the hardest start the cluster offers.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "games/kit/rules/VisitedTable.h"
#include "games/unblock/rules/Unblock_PackedLot.h"

namespace Velmora::Unblock {

struct ClusterSummary {
    bool complete = false;      // false when the cluster exceeded the size limit
    bool solvable = false;      // holds at least one goal state
    std::size_t size = 0;       // number of states
    int farthestDistance = -1;  // moves from `farthest` to the nearest goal
    LotState farthest = 0;      // the smallest such state when several tie
    LotState smallest = 0;      // the smallest state: the cluster's identity
};

class ClusterExplorer {
  public:
    ClusterSummary Explore(const PackedLot& lot, LotState start, std::size_t sizeLimit);

  private:
    StateIndex index_;
    std::vector<LotState> states_;
    // Neighbours of state i are neighbours_[firstNeighbour_[i] .. firstNeighbour_[i + 1]).
    std::vector<std::uint32_t> firstNeighbour_;
    std::vector<std::uint32_t> neighbours_;
    std::vector<std::int16_t> distance_;
    std::vector<std::uint32_t> queue_;
};

}  // namespace Velmora::Unblock
