#pragma once
// Finds moves that win a board under the game's own move rule (BirdSortBoard::MoveAndFly, the
// step the scene takes), features included: a locked branch stays shut until its key flies away,
// caged birds stay put until theirs does.
//
// A* over states whose branch order is canonical, with an admissible bound: every kind needs one
// move per extra run it is split into, and one more when none of its runs sits at the bottom of a
// branch (the four must end alone on a branch). Within its node budget the answer is a shortest
// solution; past it, weighted searches find some solution, reported as not shortest.
#include <string>
#include <vector>

#include "games/birdsort/rules/BirdSortBoard.h"

struct BirdSortSolveMove {
    int from = 0, to = 0;
    bool operator==(const BirdSortSolveMove&) const = default;
};

struct BirdSortSolveOptions {
    long optimalNodeBudget = 150'000;   // states kept by the shortest-solution search; 0 skips it
    long fallbackNodeBudget = 300'000;  // states kept by each weighted search
};

struct BirdSortSolveResult {
    bool solved = false;
    bool optimal = false;
    bool exhausted = false;  // every reachable state was seen: the board cannot be won
    std::vector<BirdSortSolveMove> moves;
    long expanded = 0;  // states expanded by all searches: the effort
};

BirdSortSolveResult SolveBirdSort(const BirdSortBoard& board, const BirdSortSolveOptions& options = {});

// The bound the search uses (a lower bound on the moves still needed).
int BirdSortLowerBound(const BirdSortBoard& board);

// Replays the moves through the rule; true when each is legal and the board ends won.
bool IsWinningSequence(BirdSortBoard board, const std::vector<BirdSortSolveMove>& moves);
