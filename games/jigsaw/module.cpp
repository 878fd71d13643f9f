/*
 * Builds the registry entry through which the app reaches Jigsaw, joining its scenes, robot player
 * and level tools.
 */
#include "games/jigsaw/module.h"

#include "games/jigsaw/Jigsaw_Art.h"
#include "games/jigsaw/Jigsaw_Scene.h"
#include "games/jigsaw/rules/JigsawTools.h"
#include "games/jigsaw/rules/Jigsaw_LevelFile.h"
#include "games/kit/ModuleTools.h"

namespace Velmora::Jigsaw {
const Velmora::GameModule& Module() {
    // Built on the first call and kept, so callers may hold on to the reference.
    static const GameModule module = Kit::WithNextMove(
        Kit::MakeModule({"jigsaw", kSceneName, kLevelCount, kGameKey, "Every shape has its place",
                         Art::Avatar, RegisterScenes, Autoplay},
                        LevelFilePath, Kit::ToolsOver(ShippedRules, kSurvey)),
        NextMove);
    return module;
}

}  // namespace Velmora::Jigsaw
