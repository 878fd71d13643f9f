/*
 * Turns level text into a checked OneStroke_Level, or into a refusal made of the source and the
 * first reason met. The text passes through gates in a fixed order: JSON reading, a range check on
 * the raw numbers, conversion into the records, then the checks that need whole records (vertex
 * indexes, edge ends). Each gate relies on the one before, so a new check belongs after the data
 * it reads exists. Loading from a file hands the same ParseLevel to the kit's loader.
 */
#include "games/onestroke/rules/OneStroke_LevelLoader.h"

#include <climits>

#include "games/onestroke/rules/OneStroke_VertexIndex.h"
#include "platform/json.h"

namespace Velmora::OneStroke {

// These stand in the records' own namespace so the JSON library finds them by argument-dependent
// lookup. A key absent from the file keeps the default of the struct, so an edge without "repeat"
// owes one traversal.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Vertice, id, x, y)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Edge, start, end, repeat, locked, id)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Graph, width, height)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ColorGame, nav_bar_text, hint_circle, line_act, btn_circle,
                                                back, vertex, hint_color, nav_bar, line_def, hint_text,
                                                line_tmp)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OneStroke_Level, edges, color, vertices, graph)

namespace {

using Kit::Refuse;

constexpr int kMaxRepeat = 99;             // a badge shows two digits
constexpr double kMaxCoordinate = 100000;  // level units; far beyond any screen

// Numbers the records cannot hold are refused before conversion: a fraction or a huge value in a
// whole-number key, a coordinate out of all reason.
std::string CheckNumbers(const nlohmann::json& doc) {
    auto whole = [](const nlohmann::json& o, const char* key, long long lo, long long hi,
                    const std::string& where) -> std::string {
        auto it = o.find(key);
        if (it == o.end()) return {};
        // A fractional spelling such as 2.0 is read as a float and refused too.
        if (!it->is_number_integer()) return where + std::string(key) + " is not a whole number";
        // The comparison is made unsigned, before the cast to long long: 18446744073709551615
        // would come out of the cast as -1, which passes as an id. Such a value is replaced by hi
        // + 1, which fails the range test below and cannot overflow for the limits used here.
        const bool huge = it->is_number_unsigned() && it->get<unsigned long long>() > (unsigned long long)hi;
        const long long v = huge ? hi + 1 : it->get<long long>();
        if (v < lo || v > hi)
            return where + std::string(key) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi);
        return {};
    };
    auto real = [](const nlohmann::json& o, const char* key, const std::string& where) -> std::string {
        auto it = o.find(key);
        if (it == o.end() || !it->is_number()) return {};  // a wrong type is reported by the conversion
        const double v = it->get<double>();
        // Stated as "not inside" so that a NaN would be refused as well; both limits are allowed.
        if (!(v >= -kMaxCoordinate && v <= kMaxCoordinate))
            return where + std::string(key) + " is out of range";
        return {};
    };
    if (!doc.is_object()) return {};
    if (auto edges = doc.find("edges"); edges != doc.end() && edges->is_array())
        for (size_t i = 0; i < edges->size(); ++i) {
            const nlohmann::json& e = (*edges)[i];
            if (!e.is_object()) continue;
            const std::string where = "edge " + std::to_string(i + 1) + ": ";
            for (std::string why :
                 {whole(e, "repeat", 0, kMaxRepeat, where), whole(e, "id", INT_MIN, INT_MAX, where)})
                if (!why.empty()) return why;
        }
    if (auto vertices = doc.find("vertices"); vertices != doc.end() && vertices->is_array())
        for (size_t i = 0; i < vertices->size(); ++i) {
            const nlohmann::json& v = (*vertices)[i];
            if (!v.is_object()) continue;
            const std::string where = "vertex " + std::to_string(i + 1) + ": ";
            for (std::string why : {real(v, "x", where), real(v, "y", where)})
                if (!why.empty()) return why;
        }
    if (auto graph = doc.find("graph"); graph != doc.end() && graph->is_object())
        for (std::string why : {real(*graph, "width", "graph: "), real(*graph, "height", "graph: ")})
            if (!why.empty()) return why;
    return {};
}

}  // namespace

std::string LevelResourceName(int level) {
    return "onestroke/lvl" + std::to_string(level);
}

std::string LevelFilePath(const std::string& assetsDir, int level) {
    return Kit::LevelFileUnder(assetsDir, LevelResourceName(level));
}

LevelLoadResult ParseLevel(std::string_view text, const std::string& source) {
    nlohmann::json document;
    if (auto e = Kit::ReadLevelJson(text, document, Kit::LevelJson::Document)) return Refuse(source, *e);
    std::string error;
    // Has to run before the conversion, which narrows to int and float: a repeat of 4294967297
    // could arrive there as 1 and look valid.
    if (std::string why = CheckNumbers(document); !why.empty()) return Refuse(source, why);
    OneStroke_Level level;
    if (!Json::Convert(document, level, &error)) return Refuse(source, error);
    if (level.vertices.empty()) return Refuse(source, "the level has no vertices");

    // owner[index] is the position in the vertex list of the latest vertex with that index, or -1
    // while it is free. Different ids can meet in one index: "M" and "12" both give 12, and would
    // share a table row.
    int owner[kTableSize];
    for (int& o : owner) o = -1;
    for (size_t i = 0; i < level.vertices.size(); ++i) {
        const std::string& id = level.vertices[i].id;
        const int index = ConvertStringToNumber(id);
        if (!IsTableIndex(index))
            return Refuse(source,
                          "vertex \"" + id + "\" has index " + std::to_string(index) + ", outside 0..29");
        // The same id listed twice passes, since both entries name one vertex.
        if (owner[index] >= 0 && level.vertices[size_t(owner[index])].id != id)
            return Refuse(source, "vertices \"" + level.vertices[size_t(owner[index])].id + "\" and \"" + id +
                                      "\" share index " + std::to_string(index));
        owner[index] = int(i);
    }
    for (size_t i = 0; i < level.edges.size(); ++i) {
        const Edge& e = level.edges[i];
        for (const std::string* end : {&e.start, &e.end})
            if (!level.FindVertex(*end))
                return Refuse(source, "edge " + std::to_string(i + 1) + " names vertex \"" + *end +
                                          "\", which the level does not have");
    }
    return LevelLoadResult{std::move(level), {}};
}

LevelLoadResult LoadLevelFile(const std::string& path) {
    return Kit::LoadLevelFile(path, ParseLevel);
}

}  // namespace Velmora::OneStroke
