// The games built into this binary, in the hub's registry order. A game folder provides
// `const GameModule& Module()` in its namespace (games/<game>/module.h).
#include "app/cli.h"
#include "games/birdsort/module.h"
#include "games/blockpuzzle/module.h"
#include "games/jigsaw/module.h"
#include "games/numberconnect/module.h"
#include "games/onestroke/module.h"
#include "games/ordering/module.h"
#include "games/sortball/module.h"
#include "games/tilemaster/module.h"
#include "games/tumbleway/module.h"
#include "games/unblock/module.h"

namespace Velmora::App {

// The list is built on the first call and never changed afterwards, so references and pointers
// into it stay valid until the program ends. Its order is the order in which the hub, the
// benchmark and the "games" command go through the games.
const std::vector<GameModule>& Games() {
    static const std::vector<GameModule> games = [] {
        std::vector<GameModule> list;
        list.push_back(Tumbleway::Module());
        list.push_back(ORB_Module());
        list.push_back(Unblock::Module());
        list.push_back(Tilemaster::Module());
        list.push_back(Jigsaw::Module());
        list.push_back(SortBall::Module());
        list.push_back(BirdSort::Module());
        list.push_back(OneStroke::Module());
        list.push_back(ChainsNumber::Module());
        list.push_back(BlockFit::Module());
        return list;
    }();
    return games;
}

// The folder name must match exactly, including case. An unknown name gives nullptr, so callers
// test the result before using it; the list keeps ownership.
const GameModule* FindGame(const std::string& folder) {
    for (const auto& g : Games())
        if (g.folder == folder) return &g;
    return nullptr;
}

}  // namespace Velmora::App
