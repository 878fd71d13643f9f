#pragma once
// Command-line work over the shipped level files: proving every level, printing one level's
// solution and timing the solver. Each returns 0 when all went well.
#include <iosfwd>
#include <string>

#include "games/tumbleway/rules/Level.h"

namespace Velmora::Tumbleway {

struct LevelCheck {
    bool ok = false;
    std::string problem;  // why not, when !ok
    int minMoves = 0;
    size_t statesSeen = 0;
};

// Builds the board, proves it solvable under the game's track test and not solved at the
// start, replays the solution on the board model, and for levels 1 and 2 checks that the
// guided slides win exactly at their last step.
LevelCheck CheckLevel(const Level& level, int levelNumber);

// All 400 levels: one summary line with the minimum-moves range per fifty levels, one line per
// failure.
int VerifyLevels(const std::string& assetsDir, std::ostream& out);
int SolveLevel(const std::string& assetsDir, int level, std::ostream& out);
int BenchSolve(const std::string& assetsDir, std::ostream& out);

}  // namespace Velmora::Tumbleway
