#include "games/sortball/module.h"

#include <fstream>
#include <ostream>

#include "games/kit/look/KitArt.h"
#include "games/sortball/SortBall_Art.h"
#include "games/sortball/SortBall_GameManager.h"
#include "games/sortball/SortBall_Scene.h"
#include "games/sortball/rules/SortBallTools.h"
#include "games/sortball/rules/SortBall_Generator.h"
#include "games/sortball/rules/SortBall_LevelLoader.h"
#include "platform/palette.h"
#include "platform/resources.h"

namespace Velmora::SortBall {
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
        m.folder = "sortball";
        m.sceneName = kSceneName;
        m.levelMax = kShippedLevelCount;
        m.keyLevel = kLevelKey;
        m.accent = Kit::GameAccent("sortball");
        m.promotionText = "One colour to every tube";
        m.avatar = [](int size) { return Art::Avatar(size); };
        m.registerScenes = [] { RegisterScenes(); };
        m.verifyLevels = [](std::ostream& out) { return VerifyLevels(LevelsDir(), out); };
        m.solve = [](int level, std::ostream& out) { return SolveLevel(LevelsDir(), level, out); };
        m.benchSolve = [](std::ostream& out) { return BenchSolve(LevelsDir(), out); };
        m.autoplay = [](const RobotOptions& o, std::ostream& out) { return Autoplay(o, out); };
        return m;
    }();
    return module;
}

}  // namespace Velmora::SortBall
