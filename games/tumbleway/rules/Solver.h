#pragma once
// Breadth-first search over slides and turns for the fewest moves that make the game's own
// greedy track test (GreedyTrackWalk) succeed. Tiles that look and behave alike are
// interchangeable, so states are compared by what each cell shows, not by tile identity.
#include <cstddef>
#include <vector>

#include "games/tumbleway/rules/Board.h"
#include "games/tumbleway/rules/Move.h"

namespace Velmora::Tumbleway {

struct SolveOptions {
    int maxMoves = 40;
    size_t maxStates = 8'000'000;  // memory bound: a search that needs more gives up
};

struct SolveResult {
    enum class Status { Solved, Unsolvable, GaveUp };
    Status status = Status::Unsolvable;
    std::vector<Move> moves;  // a shortest solution; empty when the board starts solved
    size_t statesSeen = 0;
    bool Solved() const { return status == Status::Solved; }
};

SolveResult Solve(const Board& board, const SolveOptions& options = {});

}  // namespace Velmora::Tumbleway
