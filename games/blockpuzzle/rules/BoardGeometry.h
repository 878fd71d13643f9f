#pragma once
// Where squares and shape tiles sit, in canvas units with y up: the board is centred on its parent
// (less the paddings) with row 0 at the bottom; a shape's tiles are centred on the shape the same
// way, its grid row 0 at the top, so at scale 1 a shape's tiles are spaced exactly like squares.
#include "platform/math.h"

namespace Velmora::BlockFit {

struct BoardGeometry {
    int W = 10, H = 10;
    float sizeUnit = 91;
    float spacing = 0;
    float paddingX = 0, paddingY = 0;  // hundredths of a canvas unit

    float Pitch() const { return sizeUnit + spacing; }
    // The anchored position of square (0, 0).
    Vec2 Offset() const {
        const float c = Pitch();
        return {(0.5f - W / 2.f) * c - paddingX / 100.f, (0.5f - H / 2.f) * c - paddingY / 100.f};
    }
    Vec2 SquarePosition(int x, int y) const { return GetPosInRect(x, y) + Offset(); }
    // `BoardManager.GetPosInRect`.
    Vec2 GetPosInRect(int x, int y) const { return {x * Pitch(), y * Pitch()}; }
    // The anchored position of tile (row i, column j) in a shape of sw columns and sh rows.
    Vec2 TilePosition(int sw, int sh, int i, int j) const {
        const float c = Pitch();
        Vec2 b{(0.5f - sw / 2.f) * c - paddingX / 100.f, (0.5f - sh / 2.f) * c - paddingY / 100.f};
        return b + Vec2{j * c, (sh - 1 - i) * c};
    }
};

}  // namespace Velmora::BlockFit
