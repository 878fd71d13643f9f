#pragma once
// Makes the 300 shipped levels and their feature rows from one fixed seed. Every level is dealt,
// given its features, solved under the game's rule with the features on, and kept only when
// proven; among a few proven candidates the one whose solution length is nearest the level's
// target is kept, so difficulty rises with the level number by measure.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "games/birdsort/rules/GameLevelData.h"
#include "games/birdsort/rules/NewTypeTable.h"

inline constexpr uint64_t kBirdSortLevelSeed = 0xB1DD5027u;

struct LevelPlan {
    int kinds = 3;
    int branches = 5;
    int emptyBranches = 2;
    bool lock = false;
    int cages = 0;
    bool bomb = false;
    int targetLength = 0;  // the solution length aimed at
};

// The plan of shipped level `level` (1..300).
LevelPlan PlanFor(int level);

struct GeneratedLevel {
    GameLevelData level;
    std::optional<WhatNewOnBranch> features;
    int solutionLength = 0;
    bool optimal = false;
};

// Levels first..last (1-based) from `seed`; `progress(done)` after each level.
std::vector<GeneratedLevel> GenerateShippedLevels(uint64_t seed, int first, int last,
                                                  const std::function<void(int)>& progress = {});

// The same puzzle up to kind renaming and branch order gives the same fingerprint.
uint64_t LevelFingerprint(const GameLevelData& level);
