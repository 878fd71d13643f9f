#pragma once
// Small boards drawn as text for the rule tests: one picture per layer, bottom layer first,
// '#' for a tile and '.' for none.
#include <string>
#include <vector>

#include "games/tilemaster/rules/Level.h"
#include "games/tilemaster/rules/TileLayout.h"

namespace Velmora::Tilemaster::Testing {

inline TileLayout MakeLayout(const std::vector<std::vector<std::string>>& layers) {
    const int rows = static_cast<int>(layers.front().size());
    const int columns = static_cast<int>(layers.front().front().size());
    std::vector<std::vector<int>> cells;
    for (const auto& layer : layers) {
        std::vector<int> values;
        for (const std::string& row : layer)
            for (char c : row) values.push_back(c == '#' ? 0 : kNoTile);
        cells.push_back(values);
    }
    return TileLayout::FromCells(columns, rows, cells);
}

// A single flat layer of `n` tiles in one row: every tile open.
inline TileLayout FlatRow(int n) {
    return MakeLayout({{std::string(n, '#')}});
}

}  // namespace Velmora::Tilemaster::Testing
