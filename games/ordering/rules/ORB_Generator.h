#pragma once
// The shipped levels, made from one fixed seed: each board is scrambled from its ordered form by
// legal flicks (so it is solvable by construction), measured by the solver and kept when its
// length fits the level's place in the difficulty ramp.
#include <cstdint>
#include <functional>
#include <vector>

#include "games/ordering/rules/ORB_Board.h"
#include "games/ordering/rules/ORB_Solver.h"

constexpr int kOrderShippedLevels = 300;
constexpr uint64_t kOrderLevelSeed = 0x0bde'2026'0416ULL;

// What level n should be: its board, its holes and the solution length it aims at.
struct ORB_LevelPlan {
    int col = 3;
    int row = 3;
    int holes = 1;
    int target = 1;  // shortest (or, on large boards, bounded) solution length aimed at
};
ORB_LevelPlan ORB_PlanOf(int level);

// The solver limits the generator and the shipped-level check share: on the large boards the
// shortest solution is proven only where IDA* finishes inside this budget.
ORB_SolveLimits ORB_ShippedLimits();

struct ORB_GeneratedLevel {
    ORB_LevelData level;
    ORB_SolveResult solution;
};

// Levels 1..count from `seed`; the same seed gives the same levels. `progress(done)` is told
// after each level.
std::vector<ORB_GeneratedLevel> ORB_GenerateLevels(uint64_t seed, int count,
                                                   const std::function<void(int)>& progress = {});

// The difficulty a solve result stands for: the shortest length when known, otherwise the
// proven lower bound.
inline int ORB_Difficulty(const ORB_SolveResult& r) {
    return r.optimal ? static_cast<int>(r.moves.size()) : r.lowerBound;
}
