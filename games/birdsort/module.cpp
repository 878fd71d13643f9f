#include "games/birdsort/module.h"

#include <fstream>

#include "games/birdsort/BirdSort_Art.h"
#include "games/birdsort/BirdSort_Scene.h"
#include "games/birdsort/rules/BirdSortTools.h"
#include "games/birdsort/rules/GameLevelData.h"
#include "games/birdsort/rules/LevelNumbering.h"
#include "games/kit/look/KitArt.h"
#include "platform/palette.h"
#include "platform/resources.h"

namespace Velmora::BirdSort {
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
        m.folder = "birdsort";
        m.sceneName = "Bird Sort";
        m.levelMax = kBirdSortFileLevels;
        m.keyLevel = "Bird Sort";
        m.accent = Kit::GameAccent("birdsort");
        m.promotionText = "Bring the flock together";
        m.avatar = [](int size) { return Art::Avatar(size); };
        m.registerScenes = [] { RegisterScenes(); };
        m.autoplay = [](const RobotOptions& o, std::ostream& out) { return Autoplay(o, out); };
        m.verifyLevels = [](std::ostream& out) { return VerifyLevels(LevelsDir(), out); };
        m.surveyLevels = [](std::ostream& out) { return SurveyLevels(LevelsDir(), 1000, out); };
        m.solve = [](int level, std::ostream& out) { return SolveLevel(LevelsDir(), level, out); };
        m.benchSolve = [](std::ostream& out) { return BenchSolve(LevelsDir(), out); };
        return m;
    }();
    return module;
}

}  // namespace Velmora::BirdSort
