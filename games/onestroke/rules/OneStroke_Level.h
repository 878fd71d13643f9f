#pragma once
// The level file's records; the field names are the keys of "onestroke/lvlN".
#include <string>
#include <vector>

namespace Velmora::OneStroke {

struct Vertice {
    std::string id;
    float x = 0;  // level units, growing to the right
    float y = 0;  // level units, growing upward on screen
    bool operator==(const Vertice&) const = default;
};

struct Edge {
    std::string start;
    std::string end;
    int repeat = 1;       // traversals owed; for a pair listed several times the largest counts
    bool locked = false;  // one-way: drawable only from `start` to `end`
    int id = 0;           // only written to the diagnostic log
    bool operator==(const Edge&) const = default;
};

struct Graph {
    float width = 0;
    float height = 0;
    bool operator==(const Graph&) const = default;
};

// Colour codes without the leading "#". The game reads only `line_tmp`.
struct ColorGame {
    std::string nav_bar_text, hint_circle, line_act, btn_circle, back, vertex, hint_color, nav_bar, line_def,
        hint_text, line_tmp;
    bool operator==(const ColorGame&) const = default;
};

struct OneStroke_Level {
    std::vector<Edge> edges;  // the hint walks them in this order
    ColorGame color;
    std::vector<Vertice> vertices;
    Graph graph;
    bool operator==(const OneStroke_Level&) const = default;

    // The file text: stable key order and number format, so the same level gives the same bytes.
    std::string ToJsonText() const;
    // The vertex with this id, or null.
    const Vertice* FindVertex(const std::string& id) const;
};

}  // namespace Velmora::OneStroke
