#include "games/tilemaster/rules/LevelLoader.h"

#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Velmora::Tilemaster {
namespace {

constexpr size_t kMaxLevelTextBytes = 1 << 20;

using Json = nlohmann::json;

std::optional<std::string> ReadInt(const Json& object, const char* key, bool required, int& value) {
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) return std::string("missing \"") + key + "\"";
        return std::nullopt;
    }
    if (!it->is_number_integer()) return std::string("\"") + key + "\" is not a whole number";
    const long long v =
        it->is_number_unsigned()
            ? static_cast<long long>(std::min<unsigned long long>(it->get<unsigned long long>(), LLONG_MAX))
            : it->get<long long>();
    if (v < INT_MIN || v > INT_MAX) return std::string("\"") + key + "\" is out of range";
    value = static_cast<int>(v);
    return std::nullopt;
}

LevelLoadResult Fail(const std::string& source, const std::string& reason) {
    return LevelLoadResult{std::nullopt, source + ": " + reason};
}

}  // namespace

std::string LevelResourceName(int number) {
    return "Level/" + std::to_string(number);
}

std::string LevelFilePath(const std::string& assetsDir, int number) {
    return assetsDir + "/" + LevelResourceName(number) + ".json";
}

LevelLoadResult ParseLevel(std::string_view text, const std::string& source) {
    if (text.size() > kMaxLevelTextBytes) return Fail(source, "file too large for a level");
    Json root = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return Fail(source, "not JSON");
    if (!root.is_object()) return Fail(source, "not a JSON object");

    Level level;
    if (auto e = ReadInt(root, "level", false, level.level)) return Fail(source, *e);
    if (auto e = ReadInt(root, "width", true, level.width)) return Fail(source, *e);
    if (auto e = ReadInt(root, "height", true, level.height)) return Fail(source, *e);
    if (auto e = ReadInt(root, "numberOfType", false, level.numberOfType)) return Fail(source, *e);
    if (auto types = root.find("types"); types != root.end()) {
        if (!types->is_array()) return Fail(source, "\"types\" is not a list");
        for (size_t i = 0; i < types->size(); ++i) {
            const Json& t = (*types)[i];
            const std::string where = "type " + std::to_string(i + 1);
            if (!t.is_object()) return Fail(source, where + " is not an object");
            Amount a;
            if (auto e = ReadInt(t, "id", false, a.id)) return Fail(source, where + ": " + *e);
            if (auto e = ReadInt(t, "amount", false, a.amount)) return Fail(source, where + ": " + *e);
            level.types.push_back(a);
        }
    }

    auto layers = root.find("layerData");
    if (layers == root.end()) return Fail(source, "missing \"layerData\"");
    if (!layers->is_array()) return Fail(source, "\"layerData\" is not a list");
    if (layers->size() > static_cast<size_t>(kMaxLayers))
        return Fail(source, "the level has " + std::to_string(layers->size()) +
                                " layers, it must have 1 to " + std::to_string(kMaxLayers));
    for (size_t i = 0; i < layers->size(); ++i) {
        const Json& layer = (*layers)[i];
        if (!layer.is_string()) return Fail(source, "layer " + std::to_string(i + 1) + " is not a string");
        level.layerData.push_back(layer.get<std::string>());
    }
    return CheckLevel(std::move(level), source);
}

LevelLoadResult CheckLevel(Level level, const std::string& source) {
    for (int side : {level.width, level.height})
        if (side < 1 || side > kMaxGridSide)
            return Fail(source, "the grid is " + std::to_string(level.width) + " x " +
                                    std::to_string(level.height) + ", each side must be 1 to " +
                                    std::to_string(kMaxGridSide));
    if (level.layerData.empty() || level.layerData.size() > static_cast<size_t>(kMaxLayers))
        return Fail(source, "the level has " + std::to_string(level.layerData.size()) +
                                " layers, it must have 1 to " + std::to_string(kMaxLayers));
    const size_t cells = static_cast<size_t>(level.width) * static_cast<size_t>(level.height);
    for (size_t i = 0; i < level.layerData.size(); ++i) {
        const size_t values = ParseLayerData(level.layerData[i]).size();
        if (values != cells)
            return Fail(source, "layer " + std::to_string(i + 1) + " has " + std::to_string(values) +
                                    " cell values, the " + std::to_string(level.width) + " x " +
                                    std::to_string(level.height) + " grid needs " + std::to_string(cells));
    }
    return LevelLoadResult{std::move(level), {}};
}

LevelLoadResult LoadLevelFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(path, "cannot read the file");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseLevel(text.str(), path);
}

}  // namespace Velmora::Tilemaster
