/*
 * Turns text pictures into grids and looks shapes up by name, so that a rule test can state its
 * board and piece in readable form.
 */
#pragma once
// Boards drawn as pictures for the rule tests: row 9 first, '#' occupied.
#include <string>
#include <vector>

#include "games/blockpuzzle/rules/BoardGrid.h"
#include "games/blockpuzzle/rules/ShapeCatalogue.h"

namespace Velmora::BlockFit::Testing {

// The last string is row 0, so a picture of fewer than ten strings fills the lower rows.
inline Grid Board(const std::vector<std::string>& rowsFromTop) {
    Grid g;
    const int n = static_cast<int>(rowsFromTop.size());
    for (int r = 0; r < n; ++r)
        for (int x = 0; x < static_cast<int>(rowsFromTop[size_t(r)].size()); ++x)
            g.Set(x, n - 1 - r, rowsFromTop[size_t(r)][size_t(x)] == '#');
    return g;
}

inline Grid Full() {
    Grid g;
    for (auto& row : g.cells) row.fill(true);
    return g;
}

// Throws on an unknown name, so a misspelt shape fails its test at once.
inline const ShapeData& Named(const std::string& name) {
    for (const ShapeData& s : ShapeCatalogue())
        if (s.name == name) return s;
    throw std::runtime_error("no shape " + name);
}

}  // namespace Velmora::BlockFit::Testing
