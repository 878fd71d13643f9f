#include "games/tilemaster/module.h"

#include "games/kit/ModuleTools.h"
#include "games/tilemaster/Board.h"
#include "games/tilemaster/TM_Art.h"
#include "games/tilemaster/TilemasterRobot.h"
#include "games/tilemaster/TilemasterScene.h"
#include "games/tilemaster/rules/LevelGenerator.h"
#include "games/tilemaster/rules/LevelLoader.h"
#include "games/tilemaster/rules/TilemasterTools.h"

namespace Velmora::Tilemaster {
const Velmora::GameModule& Module() {
    static const GameModule module = Kit::WithNextMove(
        Kit::MakeModule(
            {"tilemaster", kSceneName, kShippedLevelCount, Board::GAME, "Match three, keep the tray free",
             Art::Avatar, RegisterScenes, Autoplay},
            LevelFilePath,
            {VerifyLevels, [](const std::string& dir, std::ostream& out) { return SurveyLevels(dir, out); },
             SolveLevel, BenchSolve}),
        NextMove);
    return module;
}

}  // namespace Velmora::Tilemaster
