#include "games/tilemaster/module.h"

#include <fstream>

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
        m.folder = "tilemaster";
        m.sceneName = kSceneName;
        m.levelMax = kShippedLevelCount;
        m.accent = Kit::GameAccent("tilemaster");
        m.promotionText = "Match three, keep the tray free";
        m.keyLevel = Board::GAME;
        m.avatar = [](int size) { return Art::Avatar(size); };
        m.registerScenes = [] { RegisterScenes(); };
        m.autoplay = [](const RobotOptions& o, std::ostream& out) { return Autoplay(o, out); };
        m.verifyLevels = [](std::ostream& out) { return VerifyLevels(LevelsDir(), out); };
        m.surveyLevels = [](std::ostream& out) { return SurveyLevels(LevelsDir(), out); };
        m.solve = [](int level, std::ostream& out) { return SolveLevel(LevelsDir(), level, out); };
        m.benchSolve = [](std::ostream& out) { return BenchSolve(LevelsDir(), out); };
        return m;
    }();
    return module;
}

}  // namespace Velmora::Tilemaster
