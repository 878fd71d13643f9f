/*
 * Turns level text into a Level, or into a reason for refusing it. ParseLevel copies the JSON
 * fields into a Level, stops at the first one that fails, and hands the result to CheckLevel,
 * which judges the grid sides and cell counts. A level built without JSON can go straight to
 * CheckLevel and so meets the same limits. LoadLevelFile gives ParseLevel to the kit's file reader
 * as the parser.
 */
#include "games/tilemaster/rules/LevelLoader.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "games/kit/rules/JsonFields.h"

namespace Velmora::Tilemaster {
namespace {

using Json = nlohmann::json;
using Kit::Refuse;

// A whole number above every int is "out of range" here (the kit's reader says "too large").
std::optional<std::string> ReadInt(const Json& object, const char* key, bool required, int& value) {
    auto it = object.find(key);
    // This test has to run before the kit's reader to give its own message: 3000000000 is stored
    // unsigned and exceeds INT_MAX, so it stops here. Negative numbers are stored signed and go on
    // to Kit::ReadJsonInt, as do strings and fractions.
    if (it != object.end() && it->is_number_unsigned() && it->get<unsigned long long>() > INT_MAX)
        return std::string("\"") + key + "\" is out of range";
    return Kit::ReadJsonInt(object, key, required, value);
}

}  // namespace

std::string LevelResourceName(int number) {
    return "Level/" + std::to_string(number);
}

std::string LevelFilePath(const std::string& assetsDir, int number) {
    return Kit::LevelFileUnder(assetsDir, LevelResourceName(number));
}

LevelLoadResult ParseLevel(std::string_view text, const std::string& source) {
    Json root;
    if (auto e = Kit::ReadLevelJson(text, root)) return Refuse(source, *e);

    Level level;
    // Being optional excuses a field only from being there: a "level" of 3000000000 still refuses
    // the whole file.
    if (auto e = ReadInt(root, "level", false, level.level)) return Refuse(source, *e);
    if (auto e = ReadInt(root, "width", true, level.width)) return Refuse(source, *e);
    if (auto e = ReadInt(root, "height", true, level.height)) return Refuse(source, *e);
    if (auto e = ReadInt(root, "numberOfType", false, level.numberOfType)) return Refuse(source, *e);
    if (auto types = root.find("types"); types != root.end()) {
        if (!types->is_array()) return Refuse(source, "\"types\" is not a list");
        for (size_t i = 0; i < types->size(); ++i) {
            const Json& t = (*types)[i];
            // Messages count from 1, so the first entry of the list is reported as "type 1".
            const std::string where = "type " + std::to_string(i + 1);
            if (!t.is_object()) return Refuse(source, where + " is not an object");
            Amount a;
            if (auto e = ReadInt(t, "id", false, a.id)) return Refuse(source, where + ": " + *e);
            if (auto e = ReadInt(t, "amount", false, a.amount)) return Refuse(source, where + ": " + *e);
            level.types.push_back(a);
        }
    }

    auto layers = root.find("layerData");
    if (layers == root.end()) return Refuse(source, "missing \"layerData\"");
    if (!layers->is_array()) return Refuse(source, "\"layerData\" is not a list");
    // An overlong list is refused before its strings are copied. An empty list passes this test
    // and is refused by CheckLevel.
    if (layers->size() > static_cast<size_t>(kMaxLayers))
        return Refuse(source, "the level has " + std::to_string(layers->size()) +
                                  " layers, it must have 1 to " + std::to_string(kMaxLayers));
    for (size_t i = 0; i < layers->size(); ++i) {
        const Json& layer = (*layers)[i];
        if (!layer.is_string()) return Refuse(source, "layer " + std::to_string(i + 1) + " is not a string");
        level.layerData.push_back(layer.get<std::string>());
    }
    return CheckLevel(std::move(level), source);
}

LevelLoadResult CheckLevel(Level level, const std::string& source) {
    // The sides are checked before they are multiplied: a negative side cast to size_t would
    // become huge, while sides within the limit give at most 24 x 24 = 576 cells.
    for (int side : {level.width, level.height})
        if (side < 1 || side > kMaxGridSide)
            return Refuse(source, "the grid is " + std::to_string(level.width) + " x " +
                                      std::to_string(level.height) + ", each side must be 1 to " +
                                      std::to_string(kMaxGridSide));
    if (level.layerData.empty() || level.layerData.size() > static_cast<size_t>(kMaxLayers))
        return Refuse(source, "the level has " + std::to_string(level.layerData.size()) +
                                  " layers, it must have 1 to " + std::to_string(kMaxLayers));
    const size_t cells = static_cast<size_t>(level.width) * static_cast<size_t>(level.height);
    for (size_t i = 0; i < level.layerData.size(); ++i) {
        // Only the count of numbers matters here, so a 6 x 7 grid needs 42 in each layer.
        // TileLayout finds a cell at y * width + x, which matches the drawn grid only if the count
        // is exact. The parsed values are dropped and the level keeps its strings.
        const size_t values = ParseLayerData(level.layerData[i]).size();
        if (values != cells)
            return Refuse(source, "layer " + std::to_string(i + 1) + " has " + std::to_string(values) +
                                      " cell values, the " + std::to_string(level.width) + " x " +
                                      std::to_string(level.height) + " grid needs " + std::to_string(cells));
    }
    return LevelLoadResult{std::move(level), {}};
}

LevelLoadResult LoadLevelFile(const std::string& path) {
    return Kit::LoadLevelFile(path, ParseLevel);
}

}  // namespace Velmora::Tilemaster
