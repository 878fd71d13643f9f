#pragma once
// Command-line work on the shipped levels, wired into `velmora levels verify numberconnect`,
// `velmora solve numberconnect N` and `velmora bench solve numberconnect`.
#include <ostream>
#include <string>
#include <vector>

#include "games/kit/rules/LevelTools.h"
#include "games/numberconnect/rules/CN_Board.h"
#include "games/numberconnect/rules/CN_Level.h"

namespace Velmora::ChainsNumber {

// The levels as the kit's level tools see them: a move is the cell the chain steps onto next.
Kit::LevelRules<CN_Level, CN_Board, int> Rules(const std::string& assetsDir);

// Loads and checks every shipped level (1..396): the file's rules, no level the mirror image of an
// earlier one, exactly one solution under the step rule, that solution being the file's chain and
// playing out through the rules (on levels 1 and 2 through the guided mode as well). Prints a line
// per failing level, the summary line and one line per chapter of 30 (sizes, givens, longest
// stretch of blanks, search effort). Returns 0 when every level is good.
int VerifyLevels(const std::string& assetsDir, std::ostream& out);

// Prints the solution of level `level`: a header line, then the cells from 2 to max as "x,y".
// Returns 0 on success, 1 when the level cannot be loaded or solved.
int SolveLevel(const std::string& assetsDir, int level, std::ostream& out);

// Times the solution count on every shipped level.
int BenchSolve(const std::string& assetsDir, std::ostream& out);

// The cells of level `level`'s solution from 1 to max as grid positions, empty when the level
// cannot be loaded or has no solution: what the robot player draws.
std::vector<std::pair<int, int>> SolutionCells(const std::string& assetsDir, int level);

}  // namespace Velmora::ChainsNumber
