#pragma once
// The designed outlines the level generator stacks its layers on: symmetric figures, rings,
// animals and letters, each a grid of '#' (a tile of the bottom layer) and '.' (none).
#include <string>
#include <vector>

namespace Velmora::Tilemaster {

struct Silhouette {
    std::string name;
    std::vector<std::string> rows;  // top row first; every row as wide as the first
    int Width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    int Height() const { return static_cast<int>(rows.size()); }
    bool At(int x, int y) const { return rows[y][x] == '#'; }
};

const std::vector<Silhouette>& Silhouettes();

}  // namespace Velmora::Tilemaster
