#pragma once
// Command-line work on the shipped levels: `velmora levels verify jigsaw`, `velmora solve jigsaw N`
// and `velmora bench solve jigsaw`.
#include <ostream>
#include <string>

namespace Velmora::Jigsaw {

// Loads, validates and solves every shipped level, replays both the file's own solution and the
// solver's through the play rules; prints a line per failing level, then pieces / cells / tilings /
// search effort per 20 levels and a summary line. 0 when every level is good.
int VerifyLevels(const std::string& assetsDir, std::ostream& out);

// Prints where each shape goes in the solver's tiling: "shape k: x,y" (its bottom-left cell).
int SolveLevel(const std::string& assetsDir, int level, std::ostream& out);

// Times the solver over the shipped levels.
int BenchSolve(const std::string& assetsDir, std::ostream& out);

}  // namespace Velmora::Jigsaw
