#include "games/blockpuzzle/module.h"

#include <ostream>

#include "games/blockpuzzle/BlockPuzzleArt.h"
#include "games/blockpuzzle/BlockPuzzleScene.h"
#include "games/blockpuzzle/BoardManager.h"
#include "games/blockpuzzle/rules/BlockPuzzleTools.h"
#include "games/kit/ModuleTools.h"

namespace Velmora::BlockFit {

const Velmora::GameModule& Module() {
    static const GameModule module = [] {
        // No levels: the hub shows the best score, written when a game ends.
        GameModule m =
            Kit::MakeModule({"blockpuzzle", kSceneName, 0, BoardManager::BEST, "Fill a row, watch it vanish",
                             Art::Avatar, RegisterScenes, Autoplay, "BEST"});
        // The tutorial map is read from the first search folder that holds it.
        m.verifyLevels = [](std::ostream& out) {
            return VerifyContent(
                Kit::FindLevelsDir([](const std::string& dir) { return TutorialMapFile(dir); }), out);
        };
        m.benchSolve = BenchRules;
        m.nextMove = [] { return NextMove(); };
        return m;
    }();
    return module;
}

}  // namespace Velmora::BlockFit
