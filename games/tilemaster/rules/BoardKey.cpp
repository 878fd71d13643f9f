#include "games/tilemaster/rules/BoardKey.h"

#include <algorithm>
#include <array>
#include <vector>

#include "games/tilemaster/rules/PictureDeal.h"

namespace Velmora::Tilemaster {
namespace {

// The board's tiles in doubled coordinates, where an odd layer's half-cell shift is one step: a
// tile of layer z at column x, row y sits at (2x + z % 2, 2y + z % 2), and tiles of neighbouring
// layers overlap exactly when both coordinates differ by one.
std::string BoardText(const TileLayout& layout, int flipX, int flipY) {
    std::vector<std::array<int, 3>> cells;
    int minX = 1 << 30, minY = 1 << 30;
    for (const TilePlace& p : layout.Places()) {
        const int x = flipX * (2 * p.X + p.Z % 2), y = flipY * (2 * p.Y + p.Z % 2);
        cells.push_back({p.Z, x, y});
        minX = std::min(minX, x);
        minY = std::min(minY, y);
    }
    // Moved by whole cells only, so that a layer keeps its parity.
    auto evenFloor = [](int v) { return v >= 0 ? v / 2 * 2 : -((-v + 1) / 2 * 2); };
    const int dx = evenFloor(minX), dy = evenFloor(minY);
    for (auto& c : cells) c[1] -= dx, c[2] -= dy;
    std::sort(cells.begin(), cells.end());
    std::string text;
    for (const auto& c : cells)
        text += std::to_string(c[0]) + ":" + std::to_string(c[1]) + "," + std::to_string(c[2]) + " ";
    return text;
}

}  // namespace

std::string BoardKey(const TileLayout& layout, int number) {
    std::string best;
    for (int flipX : {1, -1})
        for (int flipY : {1, -1}) {
            std::string text = BoardText(layout, flipX, flipY);
            if (best.empty() || text < best) best = std::move(text);
        }
    return std::to_string(PictureSet(number).size()) + " kinds" + (number == 1 ? " tutorial" : "") + " | " +
           best;
}

}  // namespace Velmora::Tilemaster
