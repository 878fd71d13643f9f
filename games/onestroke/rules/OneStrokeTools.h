#pragma once
// Command-line work on the shipped levels: `velmora levels verify onestroke`,
// `velmora solve onestroke N` and `velmora bench solve onestroke`.
#include <ostream>
#include <string>

namespace Velmora::OneStroke {

// Loads every shipped level, checks its geometry, proves it drawable in one stroke under the
// step rule, counts its starting vertices and checks that the hint path is a winning stroke.
// Prints a line per failing level and a summary with counts per hundred levels. 0 = all good.
int VerifyLevels(const std::string& assetsDir, std::ostream& out);

// Prints one stroke of a level: a header line, then the vertex ids in order, one per line.
int SolveLevel(const std::string& assetsDir, int level, std::ostream& out);

// Times the solver over the shipped levels.
int BenchSolve(const std::string& assetsDir, std::ostream& out);

}  // namespace Velmora::OneStroke
