#pragma once
// The layered grid of a built board, [layer][row][column], each cell holding the index of the
// tile there (creation order) or kNoCell. It carries the covering rule: a tile can be picked when
// no tile of the layer directly above overlaps it. Odd layers sit half a cell right of and below
// the even ones, so which four cells above overlap a tile depends on its layer's parity.
#include <array>
#include <cstddef>
#include <vector>

namespace Velmora::Tilemaster {

// The four offsets (dX, dY) into layer Z + 1 of a tile of layer Z: elements 0..3 for even Z,
// 4..7 for odd Z. The same four offsets of a tile's own parity, taken into layer Z - 1, reach
// the tiles it lies on.
inline constexpr std::array<int, 8> dirX = {-1, 0, 0, -1, 1, 0, 1, 0};
inline constexpr std::array<int, 8> dirY = {-1, -1, 0, 0, 0, 0, 1, 1};

struct TilePlace {
    int X = 0;  // column, 0 at the left
    int Y = 0;  // row, 0 at the top
    int Z = 0;  // layer, 0 at the bottom
    bool operator==(const TilePlace&) const = default;
};

class BoardMatrix {
  public:
    static constexpr int kNoCell = -1;

    BoardMatrix() = default;
    BoardMatrix(int layers, int rows, int columns);

    int HEI() const { return layers_; }
    int ROW() const { return rows_; }
    int COL() const { return columns_; }

    bool CheckHasInBoard(int x, int y) const { return x >= 0 && x < columns_ && y >= 0 && y < rows_; }
    // The tile index at a cell, kNoCell for an empty cell or one outside the grid.
    int At(int x, int y, int z) const;
    int At(const TilePlace& p) const { return At(p.X, p.Y, p.Z); }
    void Set(const TilePlace& p, int tile);
    void Clear(const TilePlace& p) { Set(p, kNoCell); }

    // The covering rule: true when a tile at `p` is uncovered, that is when `p` is on the top
    // layer or none of its four overlapping cells in the layer directly above holds a tile.
    // Layers further up do not count.
    bool IsUncovered(const TilePlace& p) const;
    // The places of layer Z + 1 that overlap `p` and lie on the grid.
    std::vector<TilePlace> PlacesAbove(const TilePlace& p) const;
    // The places of layer Z - 1 that `p` lies on and lie on the grid (none for layer 0).
    std::vector<TilePlace> PlacesUnder(const TilePlace& p) const;

  private:
    size_t Index(int x, int y, int z) const {
        return (static_cast<size_t>(z) * rows_ + static_cast<size_t>(y)) * columns_ + static_cast<size_t>(x);
    }
    int layers_ = 0, rows_ = 0, columns_ = 0;
    std::vector<int> cells_;
};

}  // namespace Velmora::Tilemaster
