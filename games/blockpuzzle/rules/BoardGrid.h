#pragma once
// The board as the rules see it: 10 x 10 squares, row 0 at the bottom, each free or occupied;
// the fit test of a shape against it, and the search for where a shape fits.
#include <array>
#include <optional>
#include <vector>

#include "games/blockpuzzle/rules/ShapeData.h"

namespace Velmora::BlockFit {

constexpr int kBoardSize = 10;

struct Grid {
    std::array<std::array<bool, kBoardSize>, kBoardSize> cells{};  // [y][x]

    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < kBoardSize && y < kBoardSize; }
    bool Occupied(int x, int y) const { return Inside(x, y) && cells[size_t(y)][size_t(x)]; }
    void Set(int x, int y, bool occupied) {
        if (Inside(x, y)) cells[size_t(y)][size_t(x)] = occupied;
    }
    int FreeCount() const;
    bool operator==(const Grid&) const = default;
};

// Where a shape goes: its top grid row on board row `row`, its left grid column on board column
// `column`. Grid cell (i, j) lands on board square (column + j, row - i).
struct Fit {
    int row = 0;
    int column = 0;
    bool operator==(const Fit&) const = default;
};

// Whether every tile of the shape lands on a free square of the board at this position.
bool FitsAt(const ShapeData& shape, const Grid& board, Fit at);

// `Shape.CheckCanDrag`: the first fitting position, trying top rows from 9 down and left columns
// from 0 up. A shape taller or wider than the board never fits.
std::optional<Fit> FirstFit(const ShapeData& shape, const Grid& board);
inline bool CheckCanDrag(const ShapeData& shape, const Grid& board) {
    return FirstFit(shape, board).has_value();
}

// Every fitting position, in the fit test's order.
std::vector<Fit> AllFits(const ShapeData& shape, const Grid& board);

// Marks the shape's squares occupied (the caller has checked the fit).
void Place(const ShapeData& shape, Grid& board, Fit at);

// The board squares a shape covers at a position, as (x, y), in grid row order.
std::vector<std::array<int, 2>> CoveredSquares(const ShapeData& shape, Fit at);

}  // namespace Velmora::BlockFit
