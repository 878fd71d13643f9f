/*
 * Builds the game's registry entry on the first call to Module() and hands back that same object
 * on every later call. The entry joins the scene data, the level tools made over ShippedRules and
 * the hooks of the robot player.
 */
#include "games/sortball/module.h"

#include "games/kit/ModuleTools.h"
#include "games/sortball/SortBall_Art.h"
#include "games/sortball/SortBall_GameManager.h"
#include "games/sortball/SortBall_Scene.h"
#include "games/sortball/rules/SortBallTools.h"
#include "games/sortball/rules/SortBall_Generator.h"
#include "games/sortball/rules/SortBall_LevelLoader.h"

namespace Velmora::SortBall {
const Velmora::GameModule& Module() {
    static const GameModule module = Kit::WithNextMove(
        Kit::MakeModule({"sortball", kSceneName, kShippedLevelCount, kLevelKey, "One colour to every tube",
                         Art::Avatar, RegisterScenes, Autoplay},
                        LevelFilePath, Kit::ToolsOver(ShippedRules, Kit::SurveyOptions{.every = 10}, 100)),
        NextMove);
    return module;
}

}  // namespace Velmora::SortBall
