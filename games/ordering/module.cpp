#include "games/ordering/module.h"

#include <fstream>

#include "games/kit/look/KitArt.h"
#include "games/ordering/ORB_Art.h"
#include "games/ordering/ORB_GameManager.h"
#include "games/ordering/ORB_Robot.h"
#include "games/ordering/ORB_Scene.h"
#include "games/ordering/rules/ORB_Generator.h"
#include "games/ordering/rules/ORB_LevelTools.h"
#include "platform/palette.h"
#include "platform/resources.h"

namespace {

// The asset folder the level files are read from: the first search folder that holds them.
std::string LevelsDir() {
    for (const std::string& dir : Velmora::Resources::SearchPaths())
        if (std::ifstream(ORB_LevelFilePath(dir, 1))) return dir;
    return Velmora::Resources::SearchPaths().empty() ? std::string(".")
                                                     : Velmora::Resources::SearchPaths().front();
}

}  // namespace

const Velmora::GameModule& ORB_Module() {
    static const Velmora::GameModule module = [] {
        Velmora::GameModule m;
        m.folder = "ordering";
        m.sceneName = ORB_Scene::kSceneName;
        m.levelMax = kOrderShippedLevels;
        m.keyLevel = ORB_GameManager::kLevelKey;
        m.accent = Velmora::Kit::GameAccent("ordering");
        m.avatar = [](int size) { return ORB_Art::Avatar(size); };
        m.registerScenes = [] { ORB_Scene::RegisterScenes(); };
        m.promotionText = "Slide the numbers back in line";
        m.verifyLevels = [](std::ostream& out) { return ORB_VerifyLevels(LevelsDir(), out); };
        m.solve = [](int level, std::ostream& out) { return ORB_SolveLevel(LevelsDir(), level, out); };
        m.benchSolve = [](std::ostream& out) { return ORB_BenchSolve(LevelsDir(), out); };
        m.surveyLevels = [](std::ostream& out) { return ORB_SurveyLevels(LevelsDir(), out); };
        m.autoplay = [](const Velmora::RobotOptions& options, std::ostream& out) {
            return ORB_Robot::Autoplay(options, out);
        };
        return m;
    }();
    return module;
}
