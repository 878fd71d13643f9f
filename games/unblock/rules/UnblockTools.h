#pragma once
// The game's command-line tools, wired into the app as
//   velmora levels verify unblock  -> VerifyLevels
//   velmora solve unblock N        -> SolveLevel
//   velmora bench solve unblock    -> BenchSolve
// Each returns 0 on success.
#include <iosfwd>

namespace Velmora::Unblock {

// Checks all 2001 table rows: strict decoding, the layout rules, the move band of each block,
// rising difficulty within a block, distinct layouts, and the solver: every generated row's
// stated minMoves must be the solver's minimum, and the solution must play out under the
// game's move rule. Given rows whose stated minMoves differ from the solver are kept and
// reported as notes. Prints one summary line plus one line per failure or note.
int VerifyLevels(std::ostream& out);

// Prints an optimal solution of a level, one move per line, as "car index, direction, cells"
// with the car's kind and anchor before the move (coordinates as in Unblock_CarKind.h).
int SolveLevel(int level, std::ostream& out);

// Solves levels 1..2000 and prints the states searched per second, the total time and the
// peak resident memory.
int BenchSolve(std::ostream& out);

}  // namespace Velmora::Unblock
