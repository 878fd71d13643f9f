/*
 * Builds the game's registry entry on the first call to Module and returns the same object from
 * then on. The entry joins the scene, the last level and the autoplay hook with level tools that
 * run on ShippedRules.
 */
#include "games/unblock/module.h"

#include "games/kit/ModuleTools.h"
#include "games/unblock/Unblock_Art.h"
#include "games/unblock/Unblock_GameManager.h"
#include "games/unblock/Unblock_Robot.h"
#include "games/unblock/Unblock_Scene.h"
#include "games/unblock/rules/UnblockTools.h"

namespace Velmora::Unblock {

const Velmora::GameModule& Module() {
    // A function-local static is initialised once even when several threads call, and the
    // reference stays valid until the program ends.
    static const Velmora::GameModule module = [] {
        GameModule m = Kit::MakeModule({"unblock", kSceneName, Unblock_GameManager::kLastLevel,
                                        Unblock_GameManager::LevelKEY, "Clear the lot, drive the red car out",
                                        Art::Avatar, RegisterScenes, Autoplay});
        // The levels are built in: the tools need no folder.
        Kit::WireLevelTools(m, {},
                            Kit::ToolsOver([](const std::string&) { return ShippedRules(); },
                                           Kit::SurveyOptions{.every = 10}));
        m.nextMove = [] { return NextMove(); };
        return m;
    }();
    return module;
}

}  // namespace Velmora::Unblock
