// The games built into this binary, in the hub's registry order. A game folder provides
// `const GameModule& Module()` in its namespace (games/<game>/module.h).
#include "app/cli.h"

namespace Velmora::App {

const std::vector<GameModule>& Games() {
    static const std::vector<GameModule> games = [] {
        std::vector<GameModule> list;
        return list;
    }();
    return games;
}

const GameModule* FindGame(const std::string& folder) {
    for (const auto& g : Games())
        if (g.folder == folder) return &g;
    return nullptr;
}

}  // namespace Velmora::App
