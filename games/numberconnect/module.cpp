#include "games/numberconnect/module.h"

#include <fstream>

#include "games/kit/look/KitArt.h"
#include "games/numberconnect/CN_Art.h"
#include "games/numberconnect/CN_Scene.h"
#include "games/numberconnect/rules/CN_LevelLoader.h"
#include "games/numberconnect/rules/CN_Limits.h"
#include "games/numberconnect/rules/CN_Tools.h"
#include "platform/palette.h"
#include "platform/resources.h"

namespace Velmora::ChainsNumber {
namespace {

// The asset folder the level files are read from: the first search folder that holds them.
std::string LevelsDir() {
    for (const std::string& dir : Resources::SearchPaths())
        if (std::ifstream(LevelFilePath(dir, 1))) return dir;
    return Resources::SearchPaths().empty() ? std::string(".") : Resources::SearchPaths().front();
}

}  // namespace

const Velmora::GameModule& Module() {
    static const GameModule module = [] {
        GameModule m;
        m.folder = "numberconnect";
        m.sceneName = "Number Connect";
        m.levelMax = kLevelCount;
        m.keyLevel = "MAX NUMBERCONNECT";
        m.accent = Kit::GameAccent("numberconnect");
        m.promotionText = "Chain the numbers through every cell";
        m.promotionText = "Chain the numbers, fill the grid";
        m.avatar = [](int size) { return Art::Avatar(size); };
        m.registerScenes = [] { RegisterScenes(); };
        m.autoplay = [](const RobotOptions& o, std::ostream& out) { return Autoplay(o, out); };
        m.verifyLevels = [](std::ostream& out) { return VerifyLevels(LevelsDir(), out); };
        m.solve = [](int level, std::ostream& out) { return SolveLevel(LevelsDir(), level, out); };
        m.benchSolve = [](std::ostream& out) { return BenchSolve(LevelsDir(), out); };
        m.surveyLevels = [](std::ostream& out) { return Kit::Survey(Rules(LevelsDir()), out); };
        return m;
    }();
    return module;
}

}  // namespace Velmora::ChainsNumber
