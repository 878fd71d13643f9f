#pragma once
// Makes the shipped levels from a fixed seed: a designed silhouette (heart, arrow, stairs, cross,
// ring, letters, ...) sized to the level, a few fixed blocks inside it (mirrored when the
// silhouette is), and the free ground cut into polyominoes of 2 to 6 cells. Of several cuts the one
// with the fewest tilings (then the most search effort) is kept. Pieces and board grow with the
// level. Every step is deterministic, so the same seed gives the same files.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "games/jigsaw/rules/Jigsaw_Level.h"
#include "games/jigsaw/rules/Jigsaw_Solver.h"

namespace Velmora::Jigsaw {

inline constexpr uint64_t kLevelSeed = 0x1165A3u;

struct GeneratedLevel {
    JigsawLevel level;
    std::string silhouette;  // the design's name
    SolveResult solution;
};

// Pieces a level aims at: 2 at level 1, 3 at level 2, rising to the store's 12 at the last level.
int TargetPieces(int levelNumber);

// A named silhouette of w x h cells (rows from the top, 1 = ground).
struct Silhouette {
    std::string name;
    int w = 0, h = 0;
    std::vector<int> cells;
};
// Every design the generator draws from, at the size nearest to `area` cells within the board's
// bounds (at most 10 x 8).
std::vector<Silhouette> Designs(int area);

// `used`: how often each design has been used by the levels before; the least used come first.
GeneratedLevel GenerateLevel(uint64_t seed, int levelNumber, const std::map<std::string, int>& used);
std::vector<GeneratedLevel> GenerateLevels(uint64_t seed, int count,
                                           const std::function<void(int)>& progress = {});

}  // namespace Velmora::Jigsaw
