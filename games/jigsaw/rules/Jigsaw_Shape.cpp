/*
 * Turns layer data into shapes with relative cells, and computes the scale and tile positions used
 * to draw them.
 */
#include "games/jigsaw/rules/Jigsaw_Shape.h"

#include <algorithm>

namespace Velmora::Jigsaw {

ShapeModel ReadShape(const std::vector<int>& vertex, int H, int W, int idShape) {
    ShapeModel s;
    s.idShape = idShape;
    for (int row = 0; row < H; ++row) {
        const int y = H - 1 - row;
        for (int x = 0; x < W; ++x) {
            const size_t i = static_cast<size_t>(row) * W + x;
            if (i >= vertex.size() || vertex[i] == 0) continue;
            s.cells.push_back({x, y});
            s.minX = std::min(s.minX, x);
            s.minY = std::min(s.minY, y);
            s.maxX = std::max(s.maxX, x);
            s.maxY = std::max(s.maxY, y);
        }
    }
    // Needs the final minimum, hence a second pass: cells (2, 1) and (3, 1) become (0, 0) and (1,
    // 0), with minX 2 and minY 1.
    for (ShapeTileData& c : s.cells) {
        c.X -= s.minX;
        c.Y -= s.minY;
    }
    return s;
}

float ScaleBegin(int w, int h) {
    if (w <= 0 || h <= 0) return kStoreMaxScale;
    // The cap decides up to 6 cells, where 230 / 498 is about 0.46; at 7 cells the box gives about
    // 0.40.
    return std::min({kStoreBox / (w * kShapeCell), kStoreBox / (h * kShapeCell), kStoreMaxScale});
}

Point2 TileLocalPosition(ShapeTileData cell, int W, int H, float sizeUnit) {
    return {(cell.X - W / 2.0f + 0.5f) * sizeUnit, (cell.Y - H / 2.0f + 0.5f) * sizeUnit};
}

std::vector<ShapeTileData> Canonical(const std::vector<ShapeTileData>& cells) {
    std::vector<ShapeTileData> out = cells;
    // Orders by X, then Y; turned or mirrored shapes are not brought together.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace Velmora::Jigsaw
