#pragma once
// Makes the shipped levels from a fixed seed. Each level is a figure of the catalogue, scaled onto
// a clean lattice in the drawing area, with a layer of repeated and one-way edges on top; the
// solver draws it under the step rule, and the file lists its edges in the order of that stroke,
// so the hint hand traces a real solution. Bands: plain figures first (more edges as they go),
// then repeated edges, then one-way edges, then both. Deterministic: own random generator and
// total orders everywhere, so the same seed gives the same bytes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "games/onestroke/rules/OneStroke_Level.h"
#include "games/onestroke/rules/OneStroke_Solver.h"

namespace Velmora::OneStroke {

inline constexpr uint64_t kShippedLevelSeed = 0x0E57C0CEu;
// The first levels that bring repeated and one-way edges (their tutorial popups open there).
inline constexpr int kLevelRepeat = 41;
inline constexpr int kLevelDir = 121;
// The drawing area of every level, in level units, and the smallest gap between two vertices
// (at least 1.1 world units, a fingertip, on the narrowest phone).
inline constexpr float kGraphWidth = 560;
inline constexpr float kGraphHeight = 720;
inline constexpr float kMinVertexGap = 68;
inline constexpr float kMinEdgeClearance = 28;  // from an edge to a vertex it does not join
inline constexpr int kMaxVertices = 30;

struct GeneratedLevel {
    OneStroke_Level level;
    std::string figure;  // the catalogue figure it is drawn from
};

// Empty when the level's geometry is clean: at most 30 vertices, all at least kMinVertexGap
// apart and inside the drawing area, no edge passing within kMinEdgeClearance of a vertex it
// does not join, no pair of edges lying over each other. Otherwise why not.
std::string CheckGeometry(const OneStroke_Level& level);
// Pairs of edges (distinct pairs of vertices) that cross between their ends.
int CountCrossings(const OneStroke_Level& level);
// The same text for two levels that are the same puzzle: the same segments where they lie in the
// drawing area, each with its count and one-way direction, up to vertex names, edge order and the
// mirror images (left-right, up-down, both) that draw alike.
std::string PuzzleKey(const OneStroke_Level& level);

std::vector<GeneratedLevel> GenerateLevels(uint64_t seed, int count,
                                           const std::function<void(int)>& progress = {});

}  // namespace Velmora::OneStroke
