#pragma once
// Makes the shipped levels from a fixed seed. Levels 1 and 2 are the two teaching levels; the
// rest come in bands of rising colour and tube counts, each level a random fill that the solver
// wins, ordered inside its band by solution length and then search effort. Every step is
// deterministic (own random generator, total orders everywhere), so the same seed gives the same
// files on every run.
#include <cstdint>
#include <functional>
#include <vector>

#include "games/sortball/rules/SortBall_Board.h"
#include "games/sortball/rules/SortBall_LevelGame.h"
#include "games/sortball/rules/SortBall_Solver.h"

namespace Velmora::SortBall {

inline constexpr int kShippedLevelCount = 650;  // `AllLevel`
inline constexpr uint64_t kShippedLevelSeed = 0x5077BA11u;

// The shape of a band of levels: `colours` colours of `capacity` balls, filling the first
// `colours` tubes, then `emptyTubes` empty ones.
struct LevelBand {
    int firstLevel = 0;
    int lastLevel = 0;
    int colours = 0;
    int capacity = 0;
    int emptyTubes = 0;
};

// The bands from level 3 on, in level order.
const std::vector<LevelBand>& LevelBands();

struct GeneratedLevel {
    SortBall_LevelGame level;
    SolveResult solution;
};

// The level file of a board: its pieces tube by tube, bottom ball first, ids from 1.
SortBall_LevelGame LevelFromBoard(const SortBall_Board& board);

// The two teaching levels: level 1 is won by moving tube 1 onto tube 2 (the tutorial's one
// guided move); level 2 cannot be won without seeing a colour refused on another colour.
SortBall_Board TeachingBoard(int level);

// Levels 1..count; `progress` hears the number of levels done.
std::vector<GeneratedLevel> GenerateLevels(uint64_t seed, int count,
                                           const std::function<void(int)>& progress = {});

}  // namespace Velmora::SortBall
