#include "games/birdsort/rules/GameLevelData.h"

#include <climits>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/json.h"

namespace {

using Json = nlohmann::json;

constexpr size_t kMaxLevelTextBytes = 1 << 20;

std::optional<std::string> ReadInt(const Json& o, const char* key, bool required, int& value) {
    auto it = o.find(key);
    if (it == o.end()) {
        if (required) return std::string("missing \"") + key + "\"";
        return std::nullopt;
    }
    if (!it->is_number_integer()) return std::string("\"") + key + "\" is not a whole number";
    if (it->is_number_unsigned()) {
        if (it->get<unsigned long long>() > static_cast<unsigned long long>(INT_MAX))
            return std::string("\"") + key + "\" is too large";
    } else {
        long long v = it->get<long long>();
        if (v < INT_MIN || v > INT_MAX) return std::string("\"") + key + "\" is out of range";
    }
    value = static_cast<int>(it->get<long long>());
    return std::nullopt;
}

LevelLoadResult Fail(const std::string& source, const std::string& reason) {
    return LevelLoadResult{std::nullopt, source + ": " + reason};
}

}  // namespace

std::string LevelResourceName(int level) {
    return "Level_Bird_Data/lvl" + std::to_string(level);
}

std::string LevelFilePath(const std::string& assetsDir, int level) {
    return assetsDir + "/" + LevelResourceName(level) + ".json";
}

std::string GameLevelData::ToJsonText() const {
    nlohmann::ordered_json j;
    j["branch"] = branch;
    j["max"] = max;
    j["pieces"] = nlohmann::ordered_json::array();
    for (const Chim& c : pieces) {
        nlohmann::ordered_json p;
        p["id"] = c.id;
        p["type"] = c.type;
        p["branch"] = c.branch;
        p["possition"] = c.possition;
        j["pieces"].push_back(p);
    }
    return j.dump() + "\n";
}

LevelLoadResult ParseLevel(std::string_view text, const std::string& source) {
    if (text.size() > kMaxLevelTextBytes) return Fail(source, "file too large for a level");
    Json root;
    std::string parseError;
    if (!Velmora::Json::ParseDocument(text, root, &parseError))
        return Fail(source, "not JSON: " + parseError);
    if (!root.is_object()) return Fail(source, "not a JSON object");

    GameLevelData level;
    if (auto e = ReadInt(root, "branch", true, level.branch)) return Fail(source, *e);
    if (auto e = ReadInt(root, "max", false, level.max)) return Fail(source, *e);
    if (level.branch < 1 || level.branch > kMaxLevelBranches)
        return Fail(source, "\"branch\" is " + std::to_string(level.branch) + ", a level has 1 to " +
                                std::to_string(kMaxLevelBranches) + " branches");
    auto pieces = root.find("pieces");
    if (pieces == root.end()) return Fail(source, "missing \"pieces\"");
    if (!pieces->is_array()) return Fail(source, "\"pieces\" is not a list");
    if (pieces->empty()) return Fail(source, "no birds");

    std::vector<int> perBranch(level.branch, 0);
    std::map<int, int> perKind;
    for (size_t i = 0; i < pieces->size(); ++i) {
        const Json& p = (*pieces)[i];
        const std::string where = "piece " + std::to_string(i + 1);
        if (!p.is_object()) return Fail(source, where + " is not an object");
        GameLevelData::Chim c;
        if (auto e = ReadInt(p, "type", true, c.type)) return Fail(source, where + ": " + *e);
        if (auto e = ReadInt(p, "branch", true, c.branch)) return Fail(source, where + ": " + *e);
        if (auto e = ReadInt(p, "id", false, c.id)) return Fail(source, where + ": " + *e);
        if (auto e = ReadInt(p, "possition", false, c.possition)) return Fail(source, where + ": " + *e);
        if (c.type < 1 || c.type > kBirdKinds)
            return Fail(source, where + ": \"type\" " + std::to_string(c.type) + " has no drawing (1 to " +
                                    std::to_string(kBirdKinds) + ")");
        if (c.branch < 1 || c.branch > level.branch)
            return Fail(source, where + ": \"branch\" " + std::to_string(c.branch) + " is not one of the " +
                                    std::to_string(level.branch) + " branches");
        if (++perBranch[c.branch - 1] > kBranchCapacity)
            return Fail(source, where + ": branch " + std::to_string(c.branch) + " gets more than " +
                                    std::to_string(kBranchCapacity) + " birds");
        ++perKind[c.type];
        level.pieces.push_back(c);
    }
    for (auto [type, count] : perKind)
        if (count % kBranchCapacity != 0)
            return Fail(source, "kind " + std::to_string(type) + " has " + std::to_string(count) +
                                    " birds, not a multiple of " + std::to_string(kBranchCapacity));
    return LevelLoadResult{std::move(level), {}};
}
