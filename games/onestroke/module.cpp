/*
 * Assembles the game's registry entry from its names, level count, scene and autoplay hooks, and
 * the command-line tools built over ShippedRules.
 */
#include "games/onestroke/module.h"

#include "games/kit/ModuleTools.h"
#include "games/onestroke/OneStroke_Art.h"
#include "games/onestroke/OneStroke_GameManager.h"
#include "games/onestroke/OneStroke_Robot.h"
#include "games/onestroke/OneStroke_Scene.h"
#include "games/onestroke/rules/OneStrokeTools.h"
#include "games/onestroke/rules/OneStroke_LevelLoader.h"

namespace Velmora::OneStroke {
const Velmora::GameModule& Module() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const GameModule module = Kit::WithNextMove(
        Kit::MakeModule({"onestroke", kSceneName, kShippedLevelCount, OneStroke_GameManager::LevelUnlock_KEY,
                         "Draw it all in one line", Art::Avatar, RegisterScenes, Autoplay},
                        LevelFilePath, Kit::ToolsOver(ShippedRules, Kit::SurveyOptions{})),
        NextMove);
    return module;
}

}  // namespace Velmora::OneStroke
