#pragma once
// Makes the shipped levels from a fixed seed. For each level: a grid size and a set of blocked
// cells that grow with the level number, a king-move path through every open cell (the solution),
// then the given numbers: spaced no further apart than the level allows, added where the solver
// finds a second solution and thinned while the solution stays unique.
#include <cstdint>
#include <functional>
#include <vector>

#include "games/numberconnect/rules/CN_Level.h"

namespace Velmora::ChainsNumber {

constexpr std::uint64_t kShippedLevelSeed = 20261224;

// What the generator aims at for level `number` (1-based).
struct LevelPlan {
    int col = 4;
    int row = 4;
    int blocked = 0;        // cells to block
    int maxGap = 2;         // most blank numbers between two given ones
    double minShare = 0.6;  // the share of open cells kept as givens at least
};
LevelPlan PlanFor(int number, std::uint64_t seed);

struct GeneratedLevel {
    CN_Level level;
    long nodes = 0;  // the solver's effort proving the solution unique
};

// Level `number` from `seed`; the same pair always gives the same level.
GeneratedLevel GenerateLevel(int number, std::uint64_t seed);

// Levels 1..count; `progress` (may be empty) hears how many are done.
std::vector<GeneratedLevel> GenerateLevels(std::uint64_t seed, int count,
                                           const std::function<void(int)>& progress);

}  // namespace Velmora::ChainsNumber
