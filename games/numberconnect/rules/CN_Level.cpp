/*
 * Counts a level's open cells and writes the level out as JSON text, both straight from the cell
 * list and without checking it.
 */
#include "games/numberconnect/rules/CN_Level.h"

namespace Velmora::ChainsNumber {

int CN_Level::OpenCells() const {
    int open = 0;
    for (const Grid& g : grid) open += g.num != 0 ? 1 : 0;
    return open;
}

std::string CN_Level::ToJsonText() const {
    std::string text =
        "{\"col\":" + std::to_string(col) + ",\"row\":" + std::to_string(row) + ",\"grid\":[\n";
    for (size_t i = 0; i < grid.size(); ++i) {
        const Grid& g = grid[i];
        text += "{\"id\":" + std::to_string(g.id) + ",\"num\":" + std::to_string(g.num) +
                ",\"x\":" + std::to_string(g.x) + ",\"y\":" + std::to_string(g.y) +
                ",\"show\":" + (g.show ? "true" : "false") + "}";
        // JSON allows no comma after the last element, so the last cell gets a bare line break.
        text += i + 1 < grid.size() ? ",\n" : "\n";
    }
    text += "]}\n";
    return text;
}

}  // namespace Velmora::ChainsNumber
