/*
 * Turns layers of cell values into numbered tiles and the lists of which tile lies over which.
 * FromLevel parses the layer strings and passes them to FromCells, which first numbers the tiles
 * into the grid and then looks neighbours up in that grid by cell. The two free functions at the
 * end turn a grid size and a tile's place into a scale and a position.
 */
#include "games/tilemaster/rules/TileLayout.h"

#include <algorithm>

namespace Velmora::Tilemaster {

TileLayout TileLayout::FromLevel(const Level& level) {
    std::vector<std::vector<int>> layers;
    for (const std::string& data : level.layerData) layers.push_back(ParseLayerData(data));
    return FromCells(level.width, level.height, layers);
}

TileLayout TileLayout::FromCells(int columns, int rows, const std::vector<std::vector<int>>& layers) {
    TileLayout t;
    t.columns_ = columns;
    t.rows_ = rows;
    t.layers_ = static_cast<int>(layers.size());
    t.full_ = BoardMatrix(t.layers_, rows, columns);
    for (int z = 0; z < t.layers_; ++z) {
        const std::vector<int>& cells = layers[z];
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x) {
                const size_t i = static_cast<size_t>(y) * columns + x;
                if (i >= cells.size() || cells[i] == kNoTile) continue;
                const TilePlace p{x, y, z};
                // The number is taken before the push, so a tile's value in the grid equals its
                // index in places_ and in the neighbour lists.
                t.full_.Set(p, static_cast<int>(t.places_.size()));
                t.places_.push_back(p);
            }
    }
    t.above_.resize(t.places_.size());
    t.under_.resize(t.places_.size());
    // This needs the finished grid: tiles of the layer above have higher numbers and were not yet
    // placed when this tile was.
    for (size_t i = 0; i < t.places_.size(); ++i) {
        for (const TilePlace& q : t.full_.PlacesAbove(t.places_[i]))
            if (int above = t.full_.At(q); above != BoardMatrix::kNoCell) t.above_[i].push_back(above);
        for (const TilePlace& q : t.full_.PlacesUnder(t.places_[i]))
            if (int under = t.full_.At(q); under != BoardMatrix::kNoCell) t.under_[i].push_back(under);
    }
    // What is drawn over a tile from any layer above: the same cell for a layer of its parity, the
    // four overlapping cells for one of the other parity.
    t.overAll_.resize(t.places_.size());
    t.underAll_.resize(t.places_.size());
    for (size_t i = 0; i < t.places_.size(); ++i) {
        const TilePlace& p = t.places_[i];
        for (int z = p.Z + 1; z < t.layers_; ++z) {
            std::vector<TilePlace> cells;
            if ((z - p.Z) % 2 == 0) {
                cells.push_back({p.X, p.Y, z});
            } else {
                // The direction tables are read at 0 to 3 for a tile on an even layer and at 4 to
                // 7 for one on an odd layer, because the half-cell shift points the other way.
                const int first = p.Z % 2 == 0 ? 0 : 4;
                for (int k = first; k < first + 4; ++k) cells.push_back({p.X + dirX[k], p.Y + dirY[k], z});
            }
            for (const TilePlace& q : cells)
                if (int over = t.full_.At(q); over != BoardMatrix::kNoCell) {
                    // Both lists are filled from the same find, so they stay mirror images of each
                    // other.
                    t.overAll_[i].push_back(over);
                    t.underAll_[static_cast<size_t>(over)].push_back(static_cast<int>(i));
                }
        }
    }
    return t;
}

std::vector<int> TileLayout::TilesPerLayer() const {
    std::vector<int> counts(layers_, 0);
    for (const TilePlace& p : places_) ++counts[p.Z];
    return counts;
}

float BoardScale(Vec2 boardSize, float sizeOfUnit, int columns, int rows) {
    // Returning 1 here avoids a division by zero. Otherwise a 900 x 1000 board with 100-unit cells
    // in 6 columns and 8 rows fits 1.5 and 1.25 times, giving 0.9 x 1.25 = 1.125.
    if (columns <= 0 || rows <= 0 || sizeOfUnit <= 0) return 1.f;
    return 0.9f * std::min(boardSize.x / (sizeOfUnit * columns), boardSize.y / (sizeOfUnit * rows));
}

Vec2 TileAnchoredPosition(const TilePlace& place, int columns, int rows, float s) {
    const float odd = place.Z % 2 == 1 ? 1.f : 0.f;
    // Rows count down from the top while y grows upward, so the row is flipped. With 6 columns, 8
    // rows and s = 100, the top left tile of layer 1 has r = 7 and lands at x = -250 + 47.5 =
    // -202.5 and y = 350 - 47.5 = 302.5.
    const int r = rows - 1 - place.Y;
    const float x = (place.X - columns / 2.f + 0.5f) * s + 0.475f * s * odd;
    const float y = (r - rows / 2.f + 0.5f) * s - 0.475f * s * odd;
    return {x, y};
}

}  // namespace Velmora::Tilemaster
