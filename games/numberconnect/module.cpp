/*
 * Gathers the game's title, level count, scenes, robot and level tools into the one module object
 * that the app reads.
 */
#include "games/numberconnect/module.h"

#include "games/kit/ModuleTools.h"
#include "games/numberconnect/CN_Art.h"
#include "games/numberconnect/CN_Scene.h"
#include "games/numberconnect/rules/CN_LevelLoader.h"
#include "games/numberconnect/rules/CN_Limits.h"
#include "games/numberconnect/rules/CN_Tools.h"

namespace Velmora::ChainsNumber {
const Velmora::GameModule& Module() {
    // Built on the first call and kept, so the returned reference stays valid. The values are
    // matched by position, so keep their order.
    static const GameModule module = Kit::WithNextMove(
        Kit::MakeModule(
            {"numberconnect", "Number Connect", kLevelCount, "MAX NUMBERCONNECT",
             "Chain the numbers, fill the grid", Art::Avatar, RegisterScenes, Autoplay},
            LevelFilePath,
            {VerifyLevels,
             [](const std::string& dir, std::ostream& out) { return Kit::Survey(Rules(dir), out); },
             SolveLevel, BenchSolve}),
        NextMove);
    return module;
}

}  // namespace Velmora::ChainsNumber
