/*
 * Looks up vertices by id and writes a level out as JSON text. The text is assembled by hand,
 * which fixes the key order and puts each edge and vertex on its own line; the JSON library is
 * used only to quote strings. Equal levels therefore give equal text.
 */
#include "games/onestroke/rules/OneStroke_Level.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace Velmora::OneStroke {
namespace {

// Whole numbers without a fraction, others with at most two decimals.
std::string Number(float v) {
    char buffer[32];
    // The size limit keeps the cast to int in range; larger whole numbers take the two-decimal
    // form.
    if (std::floor(v) == v && std::fabs(v) < 1e7f)
        std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(v));
    else
        std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
    return buffer;
}

// Dumping a string as JSON adds the quotes and escapes quotes, backslashes and control characters.
// The library throws on text that is not valid UTF-8.
std::string Quoted(const std::string& s) {
    return nlohmann::json(s).dump();
}

}  // namespace

// A linear search that returns the first match, or null for an unknown id. The pointer leads into
// `vertices`, so adding or removing vertices can invalidate it.
const Vertice* OneStroke_Level::FindVertex(const std::string& id) const {
    for (const Vertice& v : vertices)
        if (v.id == id) return &v;
    return nullptr;
}

// Edges keep their list order, which matters because the hint follows it.
std::string OneStroke_Level::ToJsonText() const {
    std::string t = "{\n  \"edges\": [\n";
    for (size_t i = 0; i < edges.size(); ++i) {
        const Edge& e = edges[i];
        t += "    {\"start\": " + Quoted(e.start) + ", \"end\": " + Quoted(e.end) +
             ", \"repeat\": " + std::to_string(e.repeat) + ", \"locked\": " + (e.locked ? "true" : "false") +
             ", \"id\": " + std::to_string(e.id) + "}" + (i + 1 < edges.size() ? ",\n" : "\n");
    }
    t += "  ],\n  \"color\": {";
    // Pointers avoid copying the colours; the order of this table is the order in the output.
    const std::pair<const char*, const std::string*> colours[] = {{"nav_bar_text", &color.nav_bar_text},
                                                                  {"hint_circle", &color.hint_circle},
                                                                  {"line_act", &color.line_act},
                                                                  {"btn_circle", &color.btn_circle},
                                                                  {"back", &color.back},
                                                                  {"vertex", &color.vertex},
                                                                  {"hint_color", &color.hint_color},
                                                                  {"nav_bar", &color.nav_bar},
                                                                  {"line_def", &color.line_def},
                                                                  {"hint_text", &color.hint_text},
                                                                  {"line_tmp", &color.line_tmp}};
    // The comma goes before each entry but the first, while edges and vertices put it after each
    // entry but the last; JSON allows no trailing comma.
    for (size_t i = 0; i < std::size(colours); ++i)
        t += std::string(i ? ", " : "") + "\"" + colours[i].first + "\": " + Quoted(*colours[i].second);
    t += "},\n  \"vertices\": [\n";
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertice& v = vertices[i];
        t += "    {\"id\": " + Quoted(v.id) + ", \"x\": " + Number(v.x) + ", \"y\": " + Number(v.y) + "}" +
             (i + 1 < vertices.size() ? ",\n" : "\n");
    }
    t += "  ],\n  \"graph\": {\"width\": " + Number(graph.width) + ", \"height\": " + Number(graph.height) +
         "}\n}\n";
    return t;
}

}  // namespace Velmora::OneStroke
