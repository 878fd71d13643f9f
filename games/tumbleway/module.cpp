#include "games/tumbleway/module.h"

#include <filesystem>

#include "games/kit/look/KitArt.h"
#include "games/tumbleway/TW_GameManager.h"
#include "games/tumbleway/TumblewayArt.h"
#include "games/tumbleway/TumblewayRobot.h"
#include "games/tumbleway/TumblewayScene.h"
#include "games/tumbleway/rules/TumblewayTools.h"
#include "platform/palette.h"
#include "platform/resources.h"

namespace Velmora::Tumbleway {
namespace {

// The first assets folder that holds the level files (a folder given with --assets comes first).
std::string AssetsFolder() {
    const auto& paths = Resources::SearchPaths();
    for (const std::string& dir : paths) {
        if (std::filesystem::exists(LevelFilePath(dir, 1))) return dir;
    }
    return paths.empty() ? std::string("assets") : paths.back();
}

}  // namespace

const GameModule& Module() {
    static const GameModule module = [] {
        GameModule m;
        m.folder = "tumbleway";
        m.sceneName = kSceneName;
        m.levelMax = kLevelCount;
        m.keyLevel = TW_GameManager::kLevelKey;
        m.accent = Kit::GameAccent("tumbleway");
        m.promotionText = "Turn the tiles, roll the ball home";
        m.avatar = [](int size) { return Art::Avatar(size); };
        m.registerScenes = [] { RegisterScenes(); };
        m.verifyLevels = [](std::ostream& out) { return VerifyLevels(AssetsFolder(), out); };
        m.solve = [](int level, std::ostream& out) { return SolveLevel(AssetsFolder(), level, out); };
        m.benchSolve = [](std::ostream& out) { return BenchSolve(AssetsFolder(), out); };
        m.autoplay = [](const RobotOptions& options, std::ostream& out) { return Autoplay(options, out); };
        return m;
    }();
    return module;
}

}  // namespace Velmora::Tumbleway
