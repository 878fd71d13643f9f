#pragma once
// Command-line work on the shipped levels, wired into `velmora levels verify numberconnect`,
// `velmora solve numberconnect N` and `velmora bench solve numberconnect`.
#include <ostream>
#include <string>
#include <vector>

namespace Velmora::ChainsNumber {

// Loads and checks every shipped level (1..396): the file's rules, exactly one solution under the
// step rule, that solution being the file's chain, and the chain played through the rules (on
// levels 1 and 2 through the guided mode as well). Prints a line per failing level, one line per
// chapter of 30 (sizes, givens, longest stretch of blanks, search effort) and a summary line.
// Returns 0 when every level is good.
int VerifyLevels(const std::string& assetsDir, std::ostream& out);

// Prints the solution of level `level`: a header line, then one "x,y" line per cell from 1 to max.
// Returns 0 on success, 1 when the level cannot be loaded or solved.
int SolveLevel(const std::string& assetsDir, int level, std::ostream& out);

// Times the solution count on every shipped level and prints the cost per chapter.
int BenchSolve(const std::string& assetsDir, std::ostream& out);

// The cells of level `level`'s solution from 1 to max as grid positions, empty when the level
// cannot be loaded or has no solution: what the robot player draws.
std::vector<std::pair<int, int>> SolutionCells(const std::string& assetsDir, int level);

}  // namespace Velmora::ChainsNumber
