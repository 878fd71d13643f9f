#include "games/tilemaster/module.h"

#include "games/kit/ModuleTools.h"
#include "games/kit/look/KitArt.h"
#include "games/tilemaster/Board.h"
#include "games/tilemaster/TM_Art.h"
#include "games/tilemaster/TilemasterRobot.h"
#include "games/tilemaster/TilemasterScene.h"
#include "games/tilemaster/rules/LevelGenerator.h"
#include "games/tilemaster/rules/LevelLoader.h"
#include "games/tilemaster/rules/TilemasterTools.h"
#include "platform/palette.h"
#include "platform/resources.h"

namespace Velmora::Tilemaster {
const Velmora::GameModule& Module() {
    static const GameModule module = [] {
        GameModule m;
        m.folder = "tilemaster";
        m.sceneName = kSceneName;
        m.levelMax = kShippedLevelCount;
        m.accent = Kit::GameAccent("tilemaster");
        m.promotionText = "Match three, keep the tray free";
        m.keyLevel = Board::GAME;
        m.avatar = [](int size) { return Art::Avatar(size); };
        m.registerScenes = [] { RegisterScenes(); };
        m.autoplay = [](const RobotOptions& o, std::ostream& out) { return Autoplay(o, out); };
        // Level tools read the files from the first search folder holding level 1.
        Velmora::Kit::WireLevelTools(
            m, [](const std::string& dir) { return LevelFilePath(dir, 1); },
            {VerifyLevels, [](const std::string& dir, std::ostream& out) { return SurveyLevels(dir, out); },
             SolveLevel, BenchSolve});
        return m;
    }();
    return module;
}

}  // namespace Velmora::Tilemaster
