// Start-up of the app: services, scenes, engine, and the play loop (window or headless).
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>

#include "ads/AdPreviewScenes.h"
#include "app/cli.h"
#include "hub/DataGW.h"
#include "hub/app_shell.h"
#include "platform/ad_sdk_ui.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "platform/web_query.h"

namespace Velmora::App {

static std::string ExecutableDir() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0) return ".";
    buf[n] = 0;
    return std::filesystem::path(buf).parent_path().string();
}

void InitServices(const Options& o) {
    Log::SetVerbose(o.verbose);
    if (!o.dataDir.empty()) Paths::SetDataDir(o.dataDir);
    Log::SetFile(Paths::DataDir() + "/velmora.log");
    std::vector<std::string> search;
    if (!o.assetsDir.empty()) search.push_back(o.assetsDir);
    if (const char* env = std::getenv("VELMORA_ASSETS"); env && *env) search.push_back(env);
#ifdef __EMSCRIPTEN__
    search.push_back("/assets");
#else
    search.push_back(ExecutableDir() + "/assets");
    search.push_back(VELMORA_DEFAULT_ASSETS);
#endif
    Resources::SetSearchPaths(search);
    LoadSettings();
    PlayerPrefs::Use(OpenDefaultPreferences());
    Random::Seed(o.seed);
}

void RegisterAllScenes() {
    Shell::RegisterScenes();
    for (const auto& g : Games())
        if (g.registerScenes) g.registerScenes();
    // The hub lists the built games in registry order; it never names a game itself.
    DataGW::Clear();
    for (const auto& g : Games()) {
        if (g.sceneName.empty()) continue;  // a game without its scene yet offers only its tools
        DataGW::Game entry;
        entry.name = g.sceneName;
        entry.levelMax = g.levelMax;
        entry.keyLevel = g.keyLevel;
        entry.valueLabel = g.valueLabel;
        entry.accent = g.accent;
        entry.drawAvatar = g.avatar;
        DataGW::Register(std::move(entry));
    }
    // The house adverts promote the games in the hub, with their own picture, title and accent.
    std::vector<AdUi::Product> products;
    for (const auto& g : Games()) {
        if (g.sceneName.empty() || !SceneRegistry::Has(g.sceneName)) continue;
        products.push_back(
            {g.promotionTitle.empty() ? g.sceneName : g.promotionTitle, g.promotionText, g.accent, g.avatar});
    }
    AdUi::SetProducts(std::move(products));
    AdPreviewScenes::Register();
    // The page's query hook offers the next move of the robot of the game on screen.
    WebQuery::SetMoveSource([] {
        const std::string scene = SceneManager::ActiveSceneName();
        for (const auto& g : Games())
            if (g.sceneName == scene && g.nextMove) return g.nextMove();
        return Robot::WaitingFor("no robot plays the scene \"" + scene + "\"");
    });
}

bool StartEngine(const Options& o) {
    EngineConfig config;
    config.headless = o.headless;
    config.width = o.width;
    config.height = o.height;
#ifdef __EMSCRIPTEN__
    auto backend = MakeWebBackend();
#else
    auto backend = o.headless ? MakeHeadlessBackend() : MakeSdlBackend();
#endif
    if (!Engine::Start(std::move(backend), config)) {
        Log::Error("Error: could not start the engine");
        return false;
    }
    return true;
}

int RunPlay(const Options& o) {
    if (!StartEngine(o)) return 1;
    std::string first = Shell::StartupScene();
    if (!o.scene.empty()) {
        if (!SceneRegistry::Has(o.scene)) {
            Log::Error("Error: no scene named \"" + o.scene + "\"");
            Engine::Shutdown();
            return 2;
        }
        // As if entered from the hub: the start-up scene's services exist, the wallet is loaded.
        Shell::CreatePersistentServices();
        Shell::LoadWallet();
        Shell::PublishReturnHooks();
        first = o.scene;
    }
    if (!SceneManager::LoadSceneNow(first)) {
        Engine::Shutdown();
        return 1;
    }
    if (o.headless) {
        Engine::RunFrames(o.frames < 0 ? 60 : o.frames);
        int rc = 0;
        if (!o.screenshot.empty() && !Engine::SaveScreenshot(o.screenshot)) rc = 1;
        Engine::Shutdown();
        return rc;
    }
    if (o.frames >= 0) {
        Engine::RunFrames(o.frames);
        if (!o.screenshot.empty()) Engine::SaveScreenshot(o.screenshot);
    } else {
        Engine::Run();
    }
    Engine::Shutdown();
    return 0;
}

}  // namespace Velmora::App
