/*
 * Turns level text into a checked Level or an error. LoadLevel builds a path, LoadLevelFile reads
 * it, ParseLevel parses the text, and CheckedLevel copies the fields and then calls ValidateLevel,
 * which also works alone on a Level made in code. A problem with the content is thrown as a
 * Rejection; ParseLevel catches it, and Rejected logs it and returns it, so the caller gets an
 * empty level with a reason.
 */
#include "games/tumbleway/rules/LevelLoader.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "games/kit/rules/LevelFile.h"
#include "games/tumbleway/rules/TileCatalogue.h"
#include "platform/log.h"

namespace Velmora::Tumbleway {
namespace {

using nlohmann::json;

// Does not derive from std::exception, so a handler for that type would miss it; ParseLevel
// catches it by its own type.
struct Rejection {
    std::string reason;
};

// An absent key gives the fallback, or a rejection when there is none. A key that is present must
// hold an integer even if a fallback exists; 3.0 is refused because the JSON library stores it as
// a float.
int ReadInt(const json& object, const char* key, const std::string& where, std::optional<int> fallback) {
    auto it = object.find(key);
    if (it == object.end()) {
        if (fallback) return *fallback;
        throw Rejection{where + "has no `" + key + "`"};
    }
    if (!it->is_number_integer()) throw Rejection{where + "`" + key + "` is not an integer"};
    // Read wide first, so that 3000000000 is reported as out of range and not cut down to an int.
    auto value = it->get<long long>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        throw Rejection{where + "`" + key + "` is out of range"};
    }
    return static_cast<int>(value);
}

// Absent means false, so a file may leave flags out, but a value of 0, 1 or null is refused.
bool ReadBool(const json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return false;
    if (!it->is_boolean()) throw Rejection{where + "`" + key + "` is not true or false"};
    return it->get<bool>();
}

Level CheckedLevel(const json& root) {
    if (!root.is_object()) throw Rejection{"the file is not a JSON object"};
    Level level;
    level.col = ReadInt(root, "col", "the level ", std::nullopt);
    level.row = ReadInt(root, "row", "the level ", std::nullopt);
    auto grid = root.find("grid");
    if (grid == root.end() || !grid->is_array()) throw Rejection{"`grid` is missing or not a list"};

    for (size_t i = 0; i < grid->size(); ++i) {
        const json& entry = (*grid)[i];
        std::string where = "grid entry " + std::to_string(i) + " ";
        if (!entry.is_object()) throw Rejection{where + "is not an object"};
        Grid g;
        g.id = ReadInt(entry, "id", where, 0);
        g.type = ReadInt(entry, "type", where, std::nullopt);
        g.x = ReadInt(entry, "x", where, std::nullopt);
        g.y = ReadInt(entry, "y", where, std::nullopt);
        g.locked = ReadBool(entry, "locked", where);
        g.start = ReadBool(entry, "start", where);
        g.finish = ReadBool(entry, "finish", where);
        // Any int passes here; MarkerToSide treats values outside 1 to 4 as no marker.
        g.diretion = ReadInt(entry, "diretion", where, -1);
        level.grid.push_back(g);
    }
    // Runs after the copy, so the rules are checked on the very values that are returned.
    if (std::string problem = ValidateLevel(level); !problem.empty()) throw Rejection{problem};
    return level;
}

}  // namespace

std::string ValidateLevel(const Level& level) {
    if (level.col < 1 || level.col > kMaxBoardSide || level.row < 1 || level.row > kMaxBoardSide) {
        return "the board is " + std::to_string(level.col) + " x " + std::to_string(level.row) +
               ", sides must be 1.." + std::to_string(kMaxBoardSide);
    }
    std::set<std::pair<int, int>> taken;
    int starts = 0, finishes = 0;
    for (size_t i = 0; i < level.grid.size(); ++i) {
        const Grid& g = level.grid[i];
        std::string where = "grid entry " + std::to_string(i) + " ";
        std::string cell = "(" + std::to_string(g.x) + ", " + std::to_string(g.y) + ")";
        if (g.x < 0 || g.x >= level.col || g.y < 0 || g.y >= level.row) {
            return where + "at " + cell + " is outside the " + std::to_string(level.col) + " x " +
                   std::to_string(level.row) + " board";
        }
        // insert reports false when the pair is already in the set, which reveals a second tile on
        // the cell.
        if (!taken.insert({g.x, g.y}).second) return where + "is a second tile on cell " + cell;
        // Must come before the lookup below, which tests start first and would treat such a tile
        // as a start only.
        if (g.start && g.finish) return where + "is both start and finish";
        bool known = g.start ? StartKind(g.type) != nullptr
                             : (g.finish ? FinishKind(g.type) != nullptr : OrdinaryKind(g.type) != nullptr);
        if (!known) {
            return where + "has type " + std::to_string(g.type) + ", which names no " +
                   (g.start ? "start" : (g.finish ? "finish" : "tile")) + " template";
        }
        starts += g.start ? 1 : 0;
        finishes += g.finish ? 1 : 0;
    }
    // An empty grid passes through the loop untouched and is refused here with 0 start tiles.
    if (starts != 1) return "the level has " + std::to_string(starts) + " start tiles, not one";
    if (finishes != 1) return "the level has " + std::to_string(finishes) + " finish tiles, not one";
    return {};
}

namespace {

LevelLoadResult Rejected(const std::string& source, const std::string& reason) {
    LevelLoadResult result;
    result.error = source + ": " + reason;
    Log::Error("Tumbleway level rejected: " + result.error);
    return result;
}

}  // namespace

LevelLoadResult ParseLevel(std::string_view text, const std::string& source) {
    // The last argument turns parse exceptions off, so bad text gives a discarded value, tested on
    // the next line.
    json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) return Rejected(source, "not valid JSON");
    try {
        return {CheckedLevel(root), {}};
    } catch (const Rejection& rejection) {
        return Rejected(source, rejection.reason);
    }
}

LevelLoadResult LoadLevelFile(const std::string& path) {
    std::string reason;
    const std::optional<std::string> text =
        Kit::ReadLevelText(path, "the file is missing or unreadable", &reason);
    if (!text) return Rejected(path, reason);
    return ParseLevel(*text, path);
}

LevelLoadResult LoadLevel(const std::string& assetsDir, int level) {
    return LoadLevelFile(LevelFilePath(assetsDir, level));
}

}  // namespace Velmora::Tumbleway
