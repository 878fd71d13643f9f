/*
 * Writes a level as JSON text and reads such text back into checked level data. Parsing stops at
 * the first fault and returns it with the source's name, so a caller gets either a whole level or
 * one reason. The checks run from the outside in: the sides first, then the list, then each piece
 * against the cell count those sides give.
 */
#include "games/ordering/rules/ORB_LevelData.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "games/kit/rules/JsonFields.h"

namespace {

using Json = nlohmann::json;
using Velmora::Kit::Refuse;

// Every key this file reads is required.
std::optional<std::string> ReadInt(const Json& object, const char* key, int& value) {
    // Yields the error text on failure and nothing on success, which is why callers test it with
    // `if (auto e = ...)`.
    return Velmora::Kit::ReadJsonInt(object, key, /*required=*/true, value);
}

}  // namespace

std::string ORB_LevelData::ToJsonText() const {
    std::ostringstream out;
    // The time is written even when the text it was read from had none.
    out << "{\n  \"col\": " << col << ",\n  \"row\": " << row << ",\n  \"time\": " << time
        << ",\n  \"pieces\": [\n";
    for (size_t i = 0; i < pieces.size(); ++i) {
        const ORB_Piece& p = pieces[i];
        // The last piece gets no comma, since JSON allows none before the closing bracket.
        out << "    {\"id\": " << p.id << ", \"type\": " << p.type << ", \"possition\": " << p.possition
            << "}" << (i + 1 < pieces.size() ? ",\n" : "\n");
    }
    out << "  ]\n}\n";
    return out.str();
}

std::string ORB_LevelResourceName(int level) {
    return "order/lvl" + std::to_string(level);
}

std::string ORB_LevelFilePath(const std::string& assetsDir, int level) {
    return Velmora::Kit::LevelFileUnder(assetsDir, ORB_LevelResourceName(level));
}

ORB_LevelLoadResult ORB_ParseLevel(std::string_view text, const std::string& source) {
    Json root;
    if (auto e = Velmora::Kit::ReadLevelJson(text, root)) return Refuse(source, *e);

    ORB_LevelData level;
    if (auto e = ReadInt(root, "col", level.col)) return Refuse(source, *e);
    if (auto e = ReadInt(root, "row", level.row)) return Refuse(source, *e);
    // A missing time leaves the default 0, but one that is present must still be an integer.
    if (root.contains("time"))
        if (auto e = ReadInt(root, "time", level.time)) return Refuse(source, *e);
    // Has to pass before the sides are multiplied: it keeps the cell count between 1 and 64, so
    // the tables below get a valid size.
    for (auto [name, side] : {std::pair{"col", level.col}, std::pair{"row", level.row}})
        if (side < 1 || side > kOrderMaxSide)
            return Refuse(source, std::string("\"") + name + "\" is " + std::to_string(side) +
                                      ", a board has 1 to " + std::to_string(kOrderMaxSide) +
                                      " cells a side");

    auto pieces = root.find("pieces");
    if (pieces == root.end()) return Refuse(source, "missing \"pieces\"");
    if (!pieces->is_array()) return Refuse(source, "\"pieces\" is not a list");

    const int cells = level.col * level.row;
    // Ids and positions count from 1, so slot 0 stays unused; a 3 × 3 board needs 10 entries.
    std::vector<bool> idUsed(cells + 1, false), cellUsed(cells + 1, false);
    for (size_t i = 0; i < pieces->size(); ++i) {
        const Json& j = (*pieces)[i];
        const std::string where = "piece " + std::to_string(i + 1);
        if (!j.is_object()) return Refuse(source, where + " is not an object");
        ORB_Piece p;
        if (auto e = ReadInt(j, "id", p.id)) return Refuse(source, where + ": " + *e);
        if (auto e = ReadInt(j, "type", p.type)) return Refuse(source, where + ": " + *e);
        if (auto e = ReadInt(j, "possition", p.possition)) return Refuse(source, where + ": " + *e);
        // The range test comes before the lookup because the position indexes `cellUsed`; the id
        // below follows the same order.
        if (p.possition < 1 || p.possition > cells)
            return Refuse(source, where + " stands at position " + std::to_string(p.possition) +
                                      ", outside the board's 1.." + std::to_string(cells));
        if (cellUsed[p.possition])
            return Refuse(source, where + " stands at position " + std::to_string(p.possition) +
                                      ", which another piece already holds");
        if (p.id < 1 || p.id > cells)
            return Refuse(
                source, where + " has id " + std::to_string(p.id) + ", outside 1.." + std::to_string(cells));
        if (idUsed[p.id]) return Refuse(source, where + " has id " + std::to_string(p.id) + ", used twice");
        cellUsed[p.possition] = idUsed[p.id] = true;
        level.pieces.push_back(p);
    }
    // A list shorter than the cell count passes here, as does any integer type;
    // ORB_ShippedLevelProblem is what demands a piece per cell.
    return ORB_LevelLoadResult{std::move(level), {}};
}

ORB_LevelLoadResult ORB_LoadLevelFile(const std::string& path) {
    return Velmora::Kit::LoadLevelFile(path, ORB_ParseLevel);
}
