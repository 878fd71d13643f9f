#pragma once
// A shape read from its layer, and the sizes the store and the board draw it at.
#include <vector>

namespace Velmora::Jigsaw {

struct ShapeTileData {
    int X = 0, Y = 0;
    bool operator==(const ShapeTileData&) const = default;
    auto operator<=>(const ShapeTileData&) const = default;
};

struct ShapeModel {
    int idShape = 0;
    std::vector<ShapeTileData> cells;  // relative to the shape's bottom-left, in reading order
    int minX = 999, minY = 999;        // the offset within its layer: the solution place
    int maxX = 0, maxY = 0;
    int w() const { return cells.empty() ? 0 : maxX - minX + 1; }
    int h() const { return cells.empty() ? 0 : maxY - minY + 1; }
};

// The shape's cell size in its own rectangle and the box a shape in the store fits in.
inline constexpr float kShapeCell = 83;
inline constexpr float kStoreBox = 230;
inline constexpr float kStoreMaxScale = 0.45f;

// Reads a layer row by row (the first row is y = H - 1); every non-zero value is a cell.
ShapeModel ReadShape(const std::vector<int>& vertex, int H, int W, int idShape);

// The scale of a w x h shape in the store: fits the store box, never above 0.45.
float ScaleBegin(int w, int h);

// A tile's place inside its shape, centred: ((X - W/2 + 0.5) * unit, (Y - H/2 + 0.5) * unit).
struct Point2 {
    float x = 0, y = 0;
};
Point2 TileLocalPosition(ShapeTileData cell, int W, int H, float sizeUnit);

// The fixed form of a shape (cells sorted), the same for two shapes that look alike.
std::vector<ShapeTileData> Canonical(const std::vector<ShapeTileData>& cells);

}  // namespace Velmora::Jigsaw
