#include "games/onestroke/rules/OneStroke_LevelLoader.h"

#include <fstream>
#include <sstream>

#include "games/onestroke/rules/OneStroke_VertexIndex.h"
#include "platform/json.h"

namespace Velmora::OneStroke {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Vertice, id, x, y)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Edge, start, end, repeat, locked, id)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Graph, width, height)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ColorGame, nav_bar_text, hint_circle, line_act, btn_circle,
                                                back, vertex, hint_color, nav_bar, line_def, hint_text,
                                                line_tmp)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OneStroke_Level, edges, color, vertices, graph)

namespace {

constexpr size_t kMaxLevelTextBytes = 1 << 20;

LevelLoadResult Fail(const std::string& source, const std::string& reason) {
    return LevelLoadResult{std::nullopt, source + ": " + reason};
}

}  // namespace

std::string LevelResourceName(int level) {
    return "onestroke/lvl" + std::to_string(level);
}

std::string LevelFilePath(const std::string& assetsDir, int level) {
    return assetsDir + "/" + LevelResourceName(level) + ".json";
}

LevelLoadResult ParseLevel(std::string_view text, const std::string& source) {
    if (text.size() > kMaxLevelTextBytes) return Fail(source, "file too large for a level");
    OneStroke_Level level;
    std::string error;
    if (!Json::Parse(text, level, &error)) return Fail(source, error);
    if (level.vertices.empty()) return Fail(source, "the level has no vertices");

    int owner[kTableSize];
    for (int& o : owner) o = -1;
    for (size_t i = 0; i < level.vertices.size(); ++i) {
        const std::string& id = level.vertices[i].id;
        const int index = ConvertStringToNumber(id);
        if (!IsTableIndex(index))
            return Fail(source,
                        "vertex \"" + id + "\" has index " + std::to_string(index) + ", outside 0..29");
        if (owner[index] >= 0 && level.vertices[size_t(owner[index])].id != id)
            return Fail(source, "vertices \"" + level.vertices[size_t(owner[index])].id + "\" and \"" + id +
                                    "\" share index " + std::to_string(index));
        owner[index] = int(i);
    }
    for (size_t i = 0; i < level.edges.size(); ++i) {
        const Edge& e = level.edges[i];
        for (const std::string* end : {&e.start, &e.end})
            if (!level.FindVertex(*end))
                return Fail(source, "edge " + std::to_string(i + 1) + " names vertex \"" + *end +
                                        "\", which the level does not have");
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

}  // namespace Velmora::OneStroke
