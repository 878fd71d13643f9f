#include "games/tumbleway/rules/Level.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Velmora::Tumbleway {

std::string LevelResourcePath(int level) {
    level = std::clamp(level, 1, kLevelCount);
    return (level <= 200 ? "tumbleway/lv" : "tumbleway/lvl") + std::to_string(level);
}

std::string LevelFilePath(const std::string& assetsDir, int level) {
    std::string dir = assetsDir;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir + LevelResourcePath(level) + ".json";
}

std::string LevelToJson(const Level& level) {
    std::string text = "{\n  \"col\": " + std::to_string(level.col) +
                       ",\n  \"row\": " + std::to_string(level.row) + ",\n  \"grid\": [\n";
    for (size_t i = 0; i < level.grid.size(); ++i) {
        const Grid& g = level.grid[i];
        nlohmann::ordered_json entry;
        entry["id"] = g.id;
        entry["type"] = g.type;
        entry["x"] = g.x;
        entry["y"] = g.y;
        entry["locked"] = g.locked;
        entry["start"] = g.start;
        entry["finish"] = g.finish;
        entry["diretion"] = g.diretion;
        text += "    " + entry.dump() + (i + 1 < level.grid.size() ? ",\n" : "\n");
    }
    text += "  ]\n}\n";
    return text;
}

}  // namespace Velmora::Tumbleway
