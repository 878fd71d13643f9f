#include "games/jigsaw/rules/Jigsaw_LevelFile.h"

#include <fstream>
#include <sstream>

#include "platform/json.h"

namespace Velmora::Jigsaw {
namespace {

constexpr size_t kMaxLevelTextBytes = 1 << 20;

bool ReadInt(const nlohmann::json& o, const char* key, int& out) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_number_integer()) return false;
    const long long v = it->get<long long>();
    if (v < -(1LL << 30) || v > (1LL << 30)) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

LevelLoadResult ParseLevel(const std::string& text, const std::string& source) {
    auto fail = [&](const std::string& why) { return LevelLoadResult{std::nullopt, source + ": " + why}; };
    if (text.size() > kMaxLevelTextBytes) return fail("larger than a level can be");
    nlohmann::json doc;
    std::string error;
    if (!Json::ParseDocument(text, doc, &error)) return fail(error);
    if (!doc.is_object()) return fail("not a tile map");
    JigsawLevel level;
    if (!ReadInt(doc, "width", level.W)) return fail("missing or bad \"width\"");
    if (!ReadInt(doc, "height", level.H)) return fail("missing or bad \"height\"");
    auto layers = doc.find("layers");
    if (layers == doc.end() || !layers->is_array()) return fail("missing \"layers\"");
    for (size_t i = 0; i < layers->size(); ++i) {
        const auto& layer = (*layers)[i];
        auto data = layer.is_object() ? layer.find("data") : layer.end();
        if (!layer.is_object() || data == layer.end() || !data->is_array())
            return fail("layer " + std::to_string(i) + " has no \"data\"");
        std::vector<int> values;
        values.reserve(data->size());
        for (const auto& v : *data) {
            if (!v.is_number_integer())
                return fail("layer " + std::to_string(i) + " holds a value that is no tile id");
            const long long n = v.get<long long>();
            values.push_back(n > 0 ? static_cast<int>(std::min<long long>(n, 1 << 30)) : 0);
        }
        level.layers.push_back(std::move(values));
    }
    if (std::string why = ValidateLevel(level); !why.empty()) return fail(why);
    return LevelLoadResult{std::move(level), {}};
}

std::string LevelToJson(const JigsawLevel& level) {
    std::ostringstream out;
    out << "{\"compressionlevel\":-1,\n \"height\":" << level.H << ",\n \"infinite\":false,\n \"layers\":[\n";
    for (size_t i = 0; i < level.layers.size(); ++i) {
        const std::string name = i == 0 ? "ground" : i == 1 ? "blocks" : "shape " + std::to_string(i - 1);
        out << "  {\"data\":[";
        for (int row = 0; row < level.H; ++row) {
            out << "\n    ";
            for (int x = 0; x < level.W; ++x) {
                out << level.layers[i][static_cast<size_t>(row) * level.W + x];
                if (row < level.H - 1 || x < level.W - 1) out << ",";
            }
        }
        out << "],\n   \"height\":" << level.H << ", \"id\":" << i + 1 << ", \"name\":\"" << name
            << "\", \"opacity\":1, \"type\":\"tilelayer\", \"visible\":true, \"width\":" << level.W
            << ", \"x\":0, \"y\":0}" << (i + 1 < level.layers.size() ? "," : "") << "\n";
    }
    out << " ],\n \"nextlayerid\":" << level.layers.size() + 1
        << ",\n \"nextobjectid\":1,\n \"orientation\":\"orthogonal\",\n \"renderorder\":\"right-down\",\n"
        << " \"tiledversion\":\"1.8.2\",\n \"tileheight\":83,\n"
        << " \"tilesets\":[{\"firstgid\":1, \"source\":\"jigsaw.tsx\"}],\n \"tilewidth\":83,\n "
           "\"type\":\"map\",\n"
        << " \"version\":\"1.8\",\n \"width\":" << level.W << "\n}\n";
    return out.str();
}

std::string LevelFilePath(const std::string& assetsDir, int level) {
    return assetsDir + "/" + LevelResourceName(level) + ".json";
}

LevelLoadResult LoadLevelFile(const std::string& path, const std::string& source) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, source + ": no such file " + path};
    std::ostringstream text;
    text << in.rdbuf();
    return ParseLevel(text.str(), source);
}

}  // namespace Velmora::Jigsaw
