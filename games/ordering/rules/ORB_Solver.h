#pragma once
// Solving a board under the flick rule. IDA* with Manhattan distance plus linear conflicts (a
// sound lower bound for any number of holes: every flick moves one block one cell) gives the
// shortest solution where its node budget allows; beyond it a weighted A* finds a solution and
// the deepest finished IDA* round stays as the proven lower bound.
#include <cstdint>
#include <vector>

#include "games/ordering/rules/ORB_Board.h"

struct ORB_SolveResult {
    bool solved = false;
    bool optimal = false;  // `moves` is a shortest solution
    std::vector<ORB_Flick> moves;
    int lowerBound = 0;  // no solution is shorter (equals moves.size() when optimal)
    long long expanded = 0;
};

struct ORB_SolveLimits {
    long long optimalNodes = 2'000'000;  // IDA* node budget before giving up on the shortest solution
    long long boundedNodes = 2'000'000;  // weighted A* state budget
};

// The admissible estimate itself, for tests and for the generator's quick filters.
int ORB_LowerBound(const ORB_Board& board);

ORB_SolveResult ORB_Solve(const ORB_Board& board, const ORB_SolveLimits& limits = {});
