#include "games/numberconnect/module.h"

#include "games/kit/ModuleTools.h"
#include "games/kit/look/KitArt.h"
#include "games/numberconnect/CN_Art.h"
#include "games/numberconnect/CN_Scene.h"
#include "games/numberconnect/rules/CN_LevelLoader.h"
#include "games/numberconnect/rules/CN_Limits.h"
#include "games/numberconnect/rules/CN_Tools.h"
#include "platform/palette.h"
#include "platform/resources.h"

namespace Velmora::ChainsNumber {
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
        // Level tools read the files from the first search folder holding level 1.
        Velmora::Kit::WireLevelTools(
            m, [](const std::string& dir) { return LevelFilePath(dir, 1); },
            {VerifyLevels,
             [](const std::string& dir, std::ostream& out) { return Kit::Survey(Rules(dir), out); },
             SolveLevel, BenchSolve});
        return m;
    }();
    return module;
}

}  // namespace Velmora::ChainsNumber
