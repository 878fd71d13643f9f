#include "games/onestroke/module.h"

#include <fstream>

#include "games/kit/look/KitArt.h"
#include "games/onestroke/OneStroke_Art.h"
#include "games/onestroke/OneStroke_GameManager.h"
#include "games/onestroke/OneStroke_Robot.h"
#include "games/onestroke/OneStroke_Scene.h"
#include "games/onestroke/rules/OneStrokeTools.h"
#include "games/onestroke/rules/OneStroke_LevelLoader.h"
#include "platform/resources.h"

namespace Velmora::OneStroke {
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
        m.folder = "onestroke";
        m.sceneName = kSceneName;
        m.levelMax = kShippedLevelCount;
        m.keyLevel = OneStroke_GameManager::LevelUnlock_KEY;
        m.accent = Kit::GameAccent("onestroke");
        m.promotionText = "Draw it all in one line";
        m.avatar = [](int size) { return Art::Avatar(size); };
        m.registerScenes = [] { RegisterScenes(); };
        m.verifyLevels = [](std::ostream& out) { return VerifyLevels(LevelsDir(), out); };
        m.surveyLevels = [](std::ostream& out) { return SurveyLevels(LevelsDir(), out); };
        m.solve = [](int level, std::ostream& out) { return SolveLevel(LevelsDir(), level, out); };
        m.benchSolve = [](std::ostream& out) { return BenchSolve(LevelsDir(), out); };
        m.autoplay = [](const RobotOptions& o, std::ostream& out) { return Autoplay(o, out); };
        return m;
    }();
    return module;
}

}  // namespace Velmora::OneStroke
