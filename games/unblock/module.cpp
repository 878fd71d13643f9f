#include "games/unblock/module.h"

#include "games/kit/look/KitArt.h"
#include "games/unblock/Unblock_Art.h"
#include "games/unblock/Unblock_GameManager.h"
#include "games/unblock/Unblock_Robot.h"
#include "games/unblock/Unblock_Scene.h"
#include "games/unblock/rules/UnblockTools.h"
#include "platform/palette.h"

namespace Velmora::Unblock {

const Velmora::GameModule& Module() {
    static const Velmora::GameModule module = [] {
        Velmora::GameModule m;
        m.folder = "unblock";
        m.sceneName = kSceneName;
        m.levelMax = Unblock_GameManager::kLastLevel;
        m.keyLevel = Unblock_GameManager::LevelKEY;
        m.accent = Kit::GameAccent("unblock");
        m.promotionText = "Clear the lot, drive the red car out";
        m.avatar = [](int size) { return Art::Avatar(size); };
        m.registerScenes = [] { RegisterScenes(); };
        m.verifyLevels = [](std::ostream& out) { return VerifyLevels(out); };
        m.solve = [](int level, std::ostream& out) { return SolveLevel(level, out); };
        m.benchSolve = [](std::ostream& out) { return BenchSolve(out); };
        m.autoplay = [](const RobotOptions& options, std::ostream& out) { return Autoplay(options, out); };
        return m;
    }();
    return module;
}

}  // namespace Velmora::Unblock
