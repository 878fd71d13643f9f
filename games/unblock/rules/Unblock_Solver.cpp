/*
 * Finds a shortest move list by breadth-first search, and replays move lists on a board to confirm
 * them. The search appends states in the order it discovers them, with a parent index beside each,
 * so one list serves as the queue and as the trail back from the goal. These lists and the visited
 * table are members cleared at the start of each search, so a Solver can run only one search at a
 * time.
 */
#include "games/unblock/rules/Unblock_Solver.h"

#include <algorithm>

#include "games/unblock/rules/Unblock_Board.h"

namespace Velmora::Unblock {
namespace {

// Neighbouring states on a path differ in one car, so the first difference found is the whole
// move: offsets 1 and then 4 give delta 3.
CarMove MoveBetween(const PackedLot& lot, LotState from, LotState to) {
    for (int car = 0; car < lot.CarCount(); ++car) {
        const int delta = lot.Offset(to, car) - lot.Offset(from, car);
        if (delta != 0) return {car, delta};
    }
    return {};
}

}  // namespace

Solution Solver::Solve(const Unblock_CarMap& map) {
    std::string error;
    const std::optional<PackedLot> lot = PackedLot::FromMap(map, &error);
    if (!lot) {
        Solution unsolvable;
        unsolvable.error = error;
        return unsolvable;
    }
    return Solve(*lot, lot->Start());
}

Solution Solver::Solve(const PackedLot& lot, LotState start) {
    Solution solution;
    visited_.Reset();
    states_.clear();
    parents_.clear();
    states_.push_back(start);
    // The start is the only state without a parent, which is what ends the walk back from the
    // goal.
    parents_.push_back(StateIndex::kNone);
    visited_.Insert(start, 0);

    // A start that is already a goal skips the loop and comes out solved with 0 moves.
    std::uint32_t goal = lot.IsGoal(start) ? 0 : StateIndex::kNone;
    for (std::size_t next = 0; goal == StateIndex::kNone && next < states_.size(); ++next) {
        const auto from = static_cast<std::uint32_t>(next);
        // The state is passed by value, so states_ may grow and reallocate inside the callback.
        lot.ForEachMove(states_[next], [&](LotState reached, int, int) {
            // ForEachMove cannot be stopped early, so the remaining moves are ignored once a goal
            // is known.
            if (goal != StateIndex::kNone) return;
            const auto index = static_cast<std::uint32_t>(states_.size());
            // A state seen before keeps its first parent, which lies on a shortest path because
            // states are expanded in order of depth.
            if (!visited_.Insert(reached, index).second) return;
            states_.push_back(reached);
            parents_.push_back(from);
            if (lot.IsGoal(reached)) goal = index;
        });
    }
    solution.statesVisited = states_.size();
    // The search ran dry. Unlike a map that FromMap refuses, this result carries no error text.
    if (goal == StateIndex::kNone) return solution;

    for (std::uint32_t at = goal; parents_[at] != StateIndex::kNone; at = parents_[at]) {
        solution.moves.push_back(MoveBetween(lot, states_[parents_[at]], states_[at]));
    }
    // The walk collected the moves from goal to start.
    std::reverse(solution.moves.begin(), solution.moves.end());
    solution.solved = true;
    solution.minMoves = static_cast<int>(solution.moves.size());
    return solution;
}

std::size_t Solver::MemoryBytes() const {
    return visited_.MemoryBytes() + states_.capacity() * sizeof(LotState) + parents_.capacity() * 4;
}

// Plays the moves on a copy, using the board functions instead of packed states, so the result
// does not rest on the search's own move generation.
bool PlaysOut(const Unblock_CarMap& map, const std::vector<CarMove>& moves, std::string* error) {
    Unblock_CarMap played = map;
    Board board = BuildBoard(played);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const CarMove& move = moves[i];
        if (move.car < 0 || move.car >= static_cast<int>(played.pieces.size())) {
            if (error) *error = "move " + std::to_string(i + 1) + " names no car";
            return false;
        }
        Unblock_CarPosition& piece = played.pieces[move.car];
        std::vector<Cell> cells = CarCells(piece);
        // A slide must go its full distance: if 3 cells are asked for and MoveMatrix returns 2,
        // the move counts as blocked.
        if (MoveMatrix(board, cells, piece.pType, move.delta) != move.delta) {
            if (error) *error = "move " + std::to_string(i + 1) + " is blocked";
            return false;
        }
        ApplyPositionToMatrix(board, cells, piece);
    }
    // Tested only after the last move, so it is the final position that must be out.
    for (const Unblock_CarPosition& piece : played.pieces) {
        if (IsMainCarOut(piece)) return true;
    }
    if (error) *error = "the main car does not reach the exit";
    return false;
}

}  // namespace Velmora::Unblock
