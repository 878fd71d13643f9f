#pragma once
// Finds a move list that wins a board under the game's own move rule (SortBall_MoveRule.h).
//
// First an A* search with an admissible bound (every ball resting on a different colour must move,
// and so must every bottom run of a colour beyond the runs that can stay), over states whose tube
// order is canonical, so tube permutations are searched once. Within its node budget its answer is
// a shortest solution. Past the budget, a weighted search (bound counted several times over) finds
// some solution, reported as not shortest.
#include <string>
#include <vector>

#include "games/sortball/rules/SortBall_Board.h"
#include "games/sortball/rules/SortBall_Movement.h"

namespace Velmora::SortBall {

// Boards the solver can hold: up to 16 tubes, 8 balls a tube, 15 colours.
inline constexpr int kSolverMaxTubes = 16;
inline constexpr int kSolverMaxCapacity = 8;
inline constexpr int kSolverMaxColours = 15;

struct SolveOptions {
    long optimalNodeBudget = 1'500'000;   // states kept by the shortest-solution search; 0 skips it
    long fallbackNodeBudget = 1'500'000;  // states kept by each weighted search
};

struct SolveResult {
    bool solved = false;
    bool optimal = false;         // `moves` is a shortest solution
    std::vector<Movement> moves;  // 0-based (from, to) pairs, applied in order
    long expanded = 0;            // states expanded by every search run: the effort measure
    long stored = 0;              // states kept by the search that answered
    std::string error;            // set when the board is beyond the solver's limits
};

SolveResult Solve(const SortBall_Board& board, const SolveOptions& options = {});

// Replays `moves` on a copy of `board` through the move rule; true when every move is legal and
// the board ends won.
bool IsWinningSequence(const SortBall_Board& board, const std::vector<Movement>& moves);

}  // namespace Velmora::SortBall
