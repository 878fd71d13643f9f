#include "games/blockpuzzle/module.h"

#include <ostream>

#include "games/blockpuzzle/BlockPuzzleArt.h"
#include "games/blockpuzzle/BlockPuzzleScene.h"
#include "games/blockpuzzle/BoardManager.h"
#include "games/blockpuzzle/rules/BlockPuzzleTools.h"
#include "games/kit/ModuleTools.h"
#include "games/kit/look/KitArt.h"
#include "platform/palette.h"
#include "platform/resources.h"

namespace Velmora::BlockFit {
namespace {

// The asset folder the tutorial map is read from: the first search folder that holds it.
std::string AssetsDir() {
    return Kit::FindLevelsDir([](const std::string& dir) { return TutorialMapFile(dir); });
}

}  // namespace

const Velmora::GameModule& Module() {
    static const GameModule module = [] {
        GameModule m;
        m.folder = "blockpuzzle";
        m.sceneName = kSceneName;
        // No levels: the hub shows the best score, written when a game ends.
        m.levelMax = 0;
        m.keyLevel = BoardManager::BEST;
        m.valueLabel = "BEST";
        m.accent = Kit::GameAccent("blockpuzzle");
        m.promotionText = "Fill a row, watch it vanish";
        m.avatar = [](int size) { return Art::Avatar(size); };
        m.registerScenes = [] { RegisterScenes(); };
        m.verifyLevels = [](std::ostream& out) { return VerifyContent(AssetsDir(), out); };
        m.benchSolve = [](std::ostream& out) { return BenchRules(out); };
        m.autoplay = [](const RobotOptions& o, std::ostream& out) { return Autoplay(o, out); };
        return m;
    }();
    return module;
}

}  // namespace Velmora::BlockFit
