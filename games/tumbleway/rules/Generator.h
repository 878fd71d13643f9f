#pragma once
// Makes the shipped levels: lay a track from start to finish, fill the rest of the board,
// leave empty cells, then scramble with the reverse of legal moves (slides into an empty cell,
// turns back) so the level is solvable by construction. The solver then measures its true
// minimum under the game's own track test; a level that starts solved or misses the plan's
// difficulty band is thrown away and another is drawn.
#include <cstdint>
#include <optional>

#include "games/tumbleway/rules/Level.h"

namespace Velmora::Tumbleway {

inline constexpr uint64_t kShippedSeed = 20240611;

struct LevelPlan {
    int cols = 4, rows = 4;
    int empties = 1;
    int trackMin = 4, trackMax = 6;  // cells from start to finish, both included
    int trackTurnPercent = 0;        // share of track tiles that turn
    int decoyTurnPercent = 0;
    int lockPercent = 0;             // share of fixed tiles that are locked
    int oneWayPercent = 0;           // share of fixed tiles that carry a one-way arrow
    int minMoves = 2, maxMoves = 3;  // wanted band of the optimal solution's length
};

// Boards grow from 4 x 4 to 6 x 6 and the band rises with the level; turning tiles come from
// level 4, locked tiles from level 11 and one-way tiles from level 21.
LevelPlan PlanForLevel(int level);

struct GeneratedLevel {
    Level level;
    int minMoves = 0;
    int attempts = 0;
};

// Levels 1 and 2 are the tutorial boards, won by exactly their guided slides.
Level TutorialLevel(int level);

std::optional<GeneratedLevel> GenerateLevel(int level, uint64_t seed = kShippedSeed, int maxAttempts = 3000);

}  // namespace Velmora::Tumbleway
