#pragma once
// Command-line work on the shipped levels, wired into `velmora levels verify sortball`,
// `velmora solve sortball N` and `velmora bench solve sortball`. Moves are printed as 0-based
// "from,to" tube indexes (file tube k is index k - 1), one per line: the robot player's input.
#include <ostream>
#include <string>

namespace Velmora::SortBall {

// Loads, checks and solves every shipped level (1..650) under the game's tap rule; prints a line
// per failing level and one summary line with the solution length range per hundred levels.
// Returns 0 when every level is good.
int VerifyLevels(const std::string& assetsDir, std::ostream& out);

// Prints one solution of level `level`: a header line, then one "from,to" line per move.
// Returns 0 on success, 1 when the level cannot be loaded or solved.
int SolveLevel(const std::string& assetsDir, int level, std::ostream& out);

// Times the solver on every shipped level and prints the cost per hundred levels.
int BenchSolve(const std::string& assetsDir, std::ostream& out);

}  // namespace Velmora::SortBall
