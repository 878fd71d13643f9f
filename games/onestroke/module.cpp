#include "games/onestroke/module.h"

#include "games/kit/ModuleTools.h"
#include "games/kit/look/KitArt.h"
#include "games/onestroke/OneStroke_Art.h"
#include "games/onestroke/OneStroke_GameManager.h"
#include "games/onestroke/OneStroke_Robot.h"
#include "games/onestroke/OneStroke_Scene.h"
#include "games/onestroke/rules/OneStrokeTools.h"
#include "games/onestroke/rules/OneStroke_LevelLoader.h"
#include "platform/resources.h"

namespace Velmora::OneStroke {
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
        m.autoplay = [](const RobotOptions& o, std::ostream& out) { return Autoplay(o, out); };
        // Level tools read the files from the first search folder holding level 1.
        Velmora::Kit::WireLevelTools(m, [](const std::string& dir) { return LevelFilePath(dir, 1); },
                                     {VerifyLevels, SurveyLevels, SolveLevel, BenchSolve});
        return m;
    }();
    return module;
}

}  // namespace Velmora::OneStroke
