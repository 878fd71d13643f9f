/*
 * Assembles the game's one module descriptor from its scene, level and robot entries, then wraps
 * it with the next-move function.
 */
#include "games/tumbleway/module.h"

#include "games/kit/ModuleTools.h"
#include "games/tumbleway/TW_GameManager.h"
#include "games/tumbleway/TumblewayArt.h"
#include "games/tumbleway/TumblewayRobot.h"
#include "games/tumbleway/TumblewayScene.h"
#include "games/tumbleway/rules/TumblewayTools.h"

namespace Velmora::Tumbleway {

const GameModule& Module() {
    // Built on the first call and kept until the program ends, so callers can hold the returned
    // reference.
    static const GameModule module = Kit::WithNextMove(
        Kit::MakeModule({"tumbleway", kSceneName, kLevelCount, TW_GameManager::kLevelKey,
                         "Turn the tiles, roll the ball home", Art::Avatar, RegisterScenes, Autoplay},
                        LevelFilePath, Kit::ToolsOver(ShippedRules, Kit::SurveyOptions{})),
        NextMove);
    return module;
}

}  // namespace Velmora::Tumbleway
