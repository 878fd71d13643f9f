/*
 * Finds the state of a cluster that is farthest from a goal. Explore first numbers the states in
 * order of discovery and records the neighbours of each as indices, then walks that graph outwards
 * from the goals to measure distances. The working vectors are members that each call refills, so
 * one explorer must not serve two threads at once.
 */
#include "games/unblock/rules/Unblock_Cluster.h"

#include <algorithm>

namespace Velmora::Unblock {

ClusterSummary ClusterExplorer::Explore(const PackedLot& lot, LotState start, std::size_t sizeLimit) {
    ClusterSummary summary;
    index_.Reset();
    states_.clear();
    states_.push_back(start);
    index_.Insert(start, 0);

    firstNeighbour_.clear();
    neighbours_.clear();

    // Pass 1: every state of the cluster, and the move graph so pass 2 needs no lookups.
    for (std::size_t next = 0; next < states_.size(); ++next) {
        // Tested before a state is expanded, so the size can pass the limit by the new neighbours
        // of one state. The summary then carries only that size.
        if (states_.size() > sizeLimit) {
            summary.size = states_.size();
            return summary;
        }
        firstNeighbour_.push_back(static_cast<std::uint32_t>(neighbours_.size()));
        lot.ForEachMove(states_[next], [&](LotState reached, int, int) {
            // The current count is the number a new state will get; for a known state the index
            // gives back the number it already has.
            const auto [at, isNew] = index_.Insert(reached, static_cast<std::uint32_t>(states_.size()));
            if (isNew) states_.push_back(reached);
            neighbours_.push_back(at);
        });
    }
    // One closing entry lets the last state's range end at firstNeighbour_[i + 1] like the others.
    firstNeighbour_.push_back(static_cast<std::uint32_t>(neighbours_.size()));
    summary.complete = true;
    summary.size = states_.size();
    summary.smallest = *std::min_element(states_.begin(), states_.end());

    // Pass 2: breadth-first from all goals at once gives each state its distance to the nearest goal.
    distance_.assign(states_.size(), -1);
    queue_.clear();
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (lot.IsGoal(states_[i])) {
            distance_[i] = 0;
            queue_.push_back(static_cast<std::uint32_t>(i));
        }
    }
    summary.solvable = !queue_.empty();
    if (!summary.solvable) return summary;

    // Walking away from the goals measures the way towards them only because a slide can be undone
    // by the opposite slide, so the edges hold in both directions.
    for (std::size_t next = 0; next < queue_.size(); ++next) {
        const std::uint32_t from = queue_[next];
        const std::int16_t reachedDistance = static_cast<std::int16_t>(distance_[from] + 1);
        for (std::uint32_t edge = firstNeighbour_[from]; edge < firstNeighbour_[from + 1]; ++edge) {
            const std::uint32_t at = neighbours_[edge];
            if (distance_[at] >= 0) continue;
            distance_[at] = reachedDistance;
            queue_.push_back(at);
        }
    }
    for (std::size_t i = 0; i < states_.size(); ++i) {
        const int distance = distance_[i];
        // Breaking ties by the smaller state makes the result independent of the order of
        // discovery.
        if (distance > summary.farthestDistance ||
            (distance == summary.farthestDistance && states_[i] < summary.farthest)) {
            summary.farthestDistance = distance;
            summary.farthest = states_[i];
        }
    }
    return summary;
}

}  // namespace Velmora::Unblock
