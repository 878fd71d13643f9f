#pragma once
// Small levels drawn as text for the tests: rows from the top; '.' no square, 'o' free ground
// (in no shape), '#' a block on ground, 'a'..'l' ground covered by that shape in the solution.
#include <string>
#include <vector>

#include "games/jigsaw/rules/Jigsaw_Level.h"

namespace Velmora::Jigsaw::TestLevels {

inline JigsawLevel FromRows(const std::vector<std::string>& rows) {
    JigsawLevel level;
    level.H = static_cast<int>(rows.size());
    level.W = static_cast<int>(rows[0].size());
    const size_t cells = static_cast<size_t>(level.W) * level.H;
    int shapes = 0;
    for (const auto& r : rows)
        for (char c : r)
            if (c >= 'a' && c <= 'l') shapes = std::max(shapes, c - 'a' + 1);
    level.layers.assign(2 + shapes, std::vector<int>(cells, 0));
    for (int row = 0; row < level.H; ++row)
        for (int x = 0; x < level.W; ++x) {
            const char c = rows[row][x];
            const size_t i = static_cast<size_t>(row) * level.W + x;
            if (c == '.') continue;
            level.layers[0][i] = 1;
            if (c == '#') level.layers[1][i] = 1;
            if (c >= 'a' && c <= 'l') level.layers[2 + (c - 'a')][i] = 1;
        }
    return level;
}

}  // namespace Velmora::Jigsaw::TestLevels
