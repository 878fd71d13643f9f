#pragma once
// Small figures written the way level files are, for the rules tests.
#include <string>

#include "games/onestroke/rules/OneStroke_LevelLoader.h"

namespace Velmora::OneStroke::TestLevels {

// A level text with the given edges (JSON objects without the brackets) over vertices A..E at
// (0,0) (100,0) (0,100) (100,100) (50,200).
inline std::string Text(const std::string& edges, const std::string& lineColour = "5c6f99") {
    return R"({"edges": [)" + edges + R"(], "color": {"line_tmp": ")" + lineColour +
           R"("}, "vertices": [{"id": "A", "x": 0, "y": 0}, {"id": "B", "x": 100, "y": 0},
           {"id": "C", "x": 0, "y": 100}, {"id": "D", "x": 100, "y": 100}, {"id": "E", "x": 50, "y": 200}],
           "graph": {"width": 200, "height": 300}})";
}

inline std::string E(const char* a, const char* b, int repeat = 1, bool locked = false) {
    return std::string(R"({"start": ")") + a + R"(", "end": ")" + b + R"(", "repeat": )" +
           std::to_string(repeat) + R"(, "locked": )" + (locked ? "true" : "false") + R"(, "id": 1})";
}

inline OneStroke_Level Level(const std::string& edges) {
    LevelLoadResult r = ParseLevel(Text(edges), "test");
    return r.ok() ? *r.level : OneStroke_Level{};
}

}  // namespace Velmora::OneStroke::TestLevels
