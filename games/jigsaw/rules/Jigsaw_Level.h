#pragma once
// A Jigsaw level as its tile-map file gives it: W x H cells, layer 0 the ground, layer 1 the fixed
// blocks, every further layer one shape drawn at its place in the solution. Cells are addressed with
// x from the left and y from the bottom; the first data row is the top row (y = H - 1).
#include <string>
#include <vector>

namespace Velmora::Jigsaw {

inline constexpr int kLevelCount = 200;
inline constexpr const char* kGameKey = "Jigsaw";  // preference key and analytics name
inline constexpr const char* kSceneName = "Jigsaw";
// The store shows at most this many shapes (its grid of slots).
inline constexpr int kMaxShapes = 12;

struct JigsawLevel {
    int W = 0, H = 0;
    std::vector<std::vector<int>> layers;  // W * H values each, rows from the top

    // The value of a layer at (x, y); 0 outside the grid or for a missing layer.
    int At(int layer, int x, int y) const;
    bool Ground(int x, int y) const { return At(0, x, y) >= 1; }
    bool Block(int x, int y) const { return At(1, x, y) >= 1; }
    // Ground that no block covers: what the shapes must cover.
    bool Free(int x, int y) const { return Ground(x, y) && !Block(x, y); }
    int ShapeCount() const { return layers.size() > 2 ? static_cast<int>(layers.size()) - 2 : 0; }
    int FreeCount() const;
    bool operator==(const JigsawLevel&) const = default;
};

// The same text for two levels that are the same puzzle: the board (ground and blocks) and the
// shapes as a set, whatever their layer order.
std::string CanonicalPuzzle(const JigsawLevel& level);

// "Jigsaw/lvl12": the text resource of a level.
std::string LevelResourceName(int level);

// Why a level cannot be played as shipped, or empty: the grid and layer sizes, at least one shape,
// no more shapes than the store holds, every shape cell on free ground, no cell used twice, and the
// shapes' cells exactly the free ground (else a level could be won with squares left bare).
std::string ValidateLevel(const JigsawLevel& level);

}  // namespace Velmora::Jigsaw
