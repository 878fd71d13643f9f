#include "games/sortball/module.h"

#include <ostream>

#include "games/kit/ModuleTools.h"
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
        m.autoplay = [](const RobotOptions& o, std::ostream& out) { return Autoplay(o, out); };
        // Level tools read the files from the first search folder holding level 1.
        Velmora::Kit::WireLevelTools(m, [](const std::string& dir) { return LevelFilePath(dir, 1); },
                                     {VerifyLevels, {}, SolveLevel, BenchSolve});
        return m;
    }();
    return module;
}

}  // namespace Velmora::SortBall
