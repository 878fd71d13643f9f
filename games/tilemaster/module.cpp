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
namespace {

// The kit's verify, solve and bench over the rules; the survey adds the shares over many deals to
// the kit's random walks.
Kit::LevelToolSet Tools() {
    Kit::LevelToolSet tools = Kit::ToolsOver(ShippedRules, std::nullopt, kToolGroup);
    tools.survey = [](const std::string& dir, std::ostream& out) {
        return Kit::Survey(ShippedRules(dir), out, {},
                           [dir](std::ostream& o) { return SurveyDeals(dir, o); });
    };
    return tools;
}

}  // namespace

const Velmora::GameModule& Module() {
    static const GameModule module = Kit::WithNextMove(
        Kit::MakeModule({"tilemaster", kSceneName, kShippedLevelCount, Board::GAME,
                         "Match three, keep the tray free", Art::Avatar, RegisterScenes, Autoplay},
                        LevelFilePath, Tools()),
        NextMove);
    return module;
}

}  // namespace Velmora::Tilemaster
