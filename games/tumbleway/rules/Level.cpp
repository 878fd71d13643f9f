/*
 * Builds the resource and file paths for a level number and writes a level as text. Grid rows go
 * through ordered_json, which keeps the listed field order, where plain json would sort the keys.
 */
#include "games/tumbleway/rules/Level.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "games/kit/rules/JsonFields.h"

namespace Velmora::Tumbleway {

std::string LevelResourcePath(int level) {
    level = std::clamp(level, 1, kLevelCount);
    return (level <= 200 ? "tumbleway/lv" : "tumbleway/lvl") + std::to_string(level);
}

std::string LevelFilePath(const std::string& assetsDir, int level) {
    std::string dir = assetsDir;
    // An empty folder gets no slash, which would turn the relative path into one from the root.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir + LevelResourcePath(level) + ".json";
}

VELMORA_JSON_FIELDS_IN_ORDER(Grid, id, type, x, y, locked, start, finish, diretion)

std::string LevelToJson(const Level& level) {
    const std::vector<nlohmann::ordered_json> grid(level.grid.begin(), level.grid.end());
    return "{\n  \"col\": " + std::to_string(level.col) + ",\n  \"row\": " + std::to_string(level.row) +
           ",\n  \"grid\": [\n" + Kit::JsonRowLines(grid, "    ") + "  ]\n}\n";
}

}  // namespace Velmora::Tumbleway
