#include "games/ordering/module.h"

#include "games/kit/ModuleTools.h"
#include "games/kit/look/KitArt.h"
#include "games/ordering/ORB_Art.h"
#include "games/ordering/ORB_GameManager.h"
#include "games/ordering/ORB_Robot.h"
#include "games/ordering/ORB_Scene.h"
#include "games/ordering/rules/ORB_Generator.h"
#include "games/ordering/rules/ORB_LevelTools.h"
#include "platform/palette.h"
#include "platform/resources.h"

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
        m.autoplay = [](const Velmora::RobotOptions& options, std::ostream& out) {
            return ORB_Robot::Autoplay(options, out);
        };
        // Level tools read the files from the first search folder holding level 1.
        Velmora::Kit::WireLevelTools(m, [](const std::string& dir) { return ORB_LevelFilePath(dir, 1); },
                                     {ORB_VerifyLevels, ORB_SurveyLevels, ORB_SolveLevel, ORB_BenchSolve});
        return m;
    }();
    return module;
}
