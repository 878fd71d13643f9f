/*
 * Reads single cells out of a level's layers, checks that a level is a proper puzzle, and reduces
 * it to a text for comparing. Both the check and the text turn shape layers into cells through
 * ReadShape, with layer s + 2 holding shape s. ValidateLevel looks at the sizes first, since its
 * later steps index by them, and then lets each shape claim its squares.
 */
#include "games/jigsaw/rules/Jigsaw_Level.h"

#include <algorithm>
#include <vector>

#include "games/jigsaw/rules/Jigsaw_Shape.h"

namespace Velmora::Jigsaw {

int JigsawLevel::At(int layer, int x, int y) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return 0;
    if (x < 0 || y < 0 || x >= W || y >= H) return 0;
    const auto& data = layers[layer];
    // Data rows run down from the top while y runs up, so the row is flipped: with W = 4 and H =
    // 3, (1, 2) reads index 1 and (1, 0) reads index 9.
    const size_t i = static_cast<size_t>(H - 1 - y) * W + x;
    return i < data.size() ? data[i] : 0;
}

int JigsawLevel::FreeCount() const {
    int n = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) n += Free(x, y) ? 1 : 0;
    return n;
}

std::string CanonicalPuzzle(const JigsawLevel& level) {
    std::string text = std::to_string(level.W) + "x" + std::to_string(level.H) + ":";
    for (int y = 0; y < level.H; ++y)
        for (int x = 0; x < level.W; ++x) text += level.Block(x, y) ? '#' : level.Ground(x, y) ? 'o' : '.';
    std::vector<std::string> shapes;
    for (int s = 0; s < level.ShapeCount(); ++s) {
        std::string cells;
        // ReadShape makes the cells relative, so a shape's solution place stays out of the text;
        // levels that differ only in where the shapes go compare equal.
        for (const ShapeTileData& c : Canonical(ReadShape(level.layers[s + 2], level.H, level.W, s).cells))
            cells += std::to_string(c.X) + "," + std::to_string(c.Y) + ";";
        shapes.push_back(cells);
    }
    std::sort(shapes.begin(), shapes.end());
    for (const std::string& s : shapes) text += "|" + s;
    return text;
}

std::string LevelResourceName(int level) {
    return "Jigsaw/lvl" + std::to_string(level);
}

std::string ValidateLevel(const JigsawLevel& level) {
    if (level.W < 1 || level.H < 1 || level.W > 32 || level.H > 32)
        return "grid " + std::to_string(level.W) + " x " + std::to_string(level.H) + " is out of 1..32";
    if (level.layers.size() < 3) return "needs a ground, a block and at least one shape layer";
    const size_t cells = static_cast<size_t>(level.W) * level.H;
    for (size_t i = 0; i < level.layers.size(); ++i)
        if (level.layers[i].size() != cells)
            return "layer " + std::to_string(i) + " has " + std::to_string(level.layers[i].size()) +
                   " values, not " + std::to_string(cells);
    if (level.ShapeCount() > kMaxShapes)
        return std::to_string(level.ShapeCount()) + " shapes, more than the store's " +
               std::to_string(kMaxShapes);
    // Which shape holds each square, -1 for none, indexed y * W + x from the bottom row, unlike
    // the layers.
    std::vector<int> owner(cells, -1);
    for (int s = 0; s < level.ShapeCount(); ++s) {
        const ShapeModel shape = ReadShape(level.layers[s + 2], level.H, level.W, s);
        if (shape.cells.empty()) return "shape " + std::to_string(s) + " has no cells";
        for (const ShapeTileData& c : shape.cells) {
            const int x = shape.minX + c.X, y = shape.minY + c.Y;
            const std::string where =
                "shape " + std::to_string(s) + " cell (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            if (!level.Free(x, y)) return where + " is not on free ground";
            int& o = owner[static_cast<size_t>(y) * level.W + x];
            if (o >= 0) return where + " is also shape " + std::to_string(o) + "'s";
            o = s;
        }
    }
    // Each claimed square is free and claimed once by now, so an unclaimed free square is the only
    // way left to miss an exact cover.
    for (int y = 0; y < level.H; ++y)
        for (int x = 0; x < level.W; ++x)
            if (level.Free(x, y) && owner[static_cast<size_t>(y) * level.W + x] < 0)
                return "free square (" + std::to_string(x) + ", " + std::to_string(y) + ") is in no shape";
    return {};
}

}  // namespace Velmora::Jigsaw
