/*
 * Converts a level between its JSON text and GameLevelData, and builds the names and paths under
 * which level files are found. ParseLevel checks as it reads and stops at the first problem,
 * returning a reason that names the source and, for a bird, its place in the list. Branch count
 * comes first, then each bird, then the totals per kind, because the later checks rely on the
 * earlier ones. ToJsonText writes the same keys that ParseLevel reads, so the two must change
 * together.
 */
#include "games/birdsort/rules/GameLevelData.h"

#include <map>
#include <nlohmann/json.hpp>

#include "games/kit/rules/JsonFields.h"

namespace {

using Json = nlohmann::json;

using Velmora::Kit::ReadJsonInt;
using Velmora::Kit::Refuse;

}  // namespace

std::string LevelResourceName(int level) {
    return "Level_Bird_Data/lvl" + std::to_string(level);
}

std::string LevelFilePath(const std::string& assetsDir, int level) {
    return Velmora::Kit::LevelFileUnder(assetsDir, LevelResourceName(level));
}

// ordered_json keeps keys in the order they are inserted, so equal levels give identical text. The
// key "possition" must keep this spelling, since ParseLevel looks it up by the same name.
std::string GameLevelData::ToJsonText() const {
    nlohmann::ordered_json j;
    j["branch"] = branch;
    j["max"] = max;
    // Set to an array up front so that a level without birds writes an empty list; a value never
    // assigned would be written as null.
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
    Json root;
    if (auto e = Velmora::Kit::ReadLevelJson(text, root, Velmora::Kit::LevelJson::ObjectWithReason))
        return Refuse(source, *e);

    GameLevelData level;
    if (auto e = ReadJsonInt(root, "branch", true, level.branch)) return Refuse(source, *e);
    // The checks below compare against kBranchCapacity, not against this value.
    if (auto e = ReadJsonInt(root, "max", false, level.max)) return Refuse(source, *e);
    // Must come before perBranch is sized: a negative count would turn into a huge vector size.
    if (level.branch < 1 || level.branch > kMaxLevelBranches)
        return Refuse(source, "\"branch\" is " + std::to_string(level.branch) + ", a level has 1 to " +
                                  std::to_string(kMaxLevelBranches) + " branches");
    auto pieces = root.find("pieces");
    if (pieces == root.end()) return Refuse(source, "missing \"pieces\"");
    if (!pieces->is_array()) return Refuse(source, "\"pieces\" is not a list");
    if (pieces->empty()) return Refuse(source, "no birds");

    std::vector<int> perBranch(level.branch, 0);
    std::map<int, int> perKind;
    for (size_t i = 0; i < pieces->size(); ++i) {
        const Json& p = (*pieces)[i];
        // Messages count from 1, so the first entry of the list is "piece 1".
        const std::string where = "piece " + std::to_string(i + 1);
        if (!p.is_object()) return Refuse(source, where + " is not an object");
        GameLevelData::Chim c;
        if (auto e = ReadJsonInt(p, "type", true, c.type)) return Refuse(source, where + ": " + *e);
        if (auto e = ReadJsonInt(p, "branch", true, c.branch)) return Refuse(source, where + ": " + *e);
        if (auto e = ReadJsonInt(p, "id", false, c.id)) return Refuse(source, where + ": " + *e);
        if (auto e = ReadJsonInt(p, "possition", false, c.possition))
            return Refuse(source, where + ": " + *e);
        // The file stores kind + 1, so types 1 to 17 stand for kinds 0 to 16, and a 0 is refused.
        if (c.type < 1 || c.type > kBirdKinds)
            return Refuse(source, where + ": \"type\" " + std::to_string(c.type) + " has no drawing (1 to " +
                                      std::to_string(kBirdKinds) + ")");
        // Has to run before the count below, which uses branch - 1 as an index; a branch of 0
        // would reach in front of the vector.
        if (c.branch < 1 || c.branch > level.branch)
            return Refuse(source, where + ": \"branch\" " + std::to_string(c.branch) + " is not one of the " +
                                      std::to_string(level.branch) + " branches");
        // The bird is counted before the comparison, so the fourth on a branch passes and the
        // fifth is refused.
        if (++perBranch[c.branch - 1] > kBranchCapacity)
            return Refuse(source, where + ": branch " + std::to_string(c.branch) + " gets more than " +
                                      std::to_string(kBranchCapacity) + " birds");
        ++perKind[c.type];
        level.pieces.push_back(c);
    }
    // Runs after all birds are counted, since a total is known only then: 8 birds of a kind pass,
    // 6 are refused. Kinds that do not occur have no entry. The map is ordered, so the lowest
    // faulty type is the one reported, by its number in the file.
    for (auto [type, count] : perKind)
        if (count % kBranchCapacity != 0)
            return Refuse(source, "kind " + std::to_string(type) + " has " + std::to_string(count) +
                                      " birds, not a multiple of " + std::to_string(kBranchCapacity));
    return LevelLoadResult{std::move(level), {}};
}
