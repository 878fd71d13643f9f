#pragma once
// The app's command-line entry points, one file each.
#include <string>
#include <vector>

#include "platform/game_module.h"

namespace Velmora::App {

struct Options {
    bool headless = false;
    std::string scene;  // --scene: open this where the hub would have opened it
    int frames = -1;    // headless: frames to run (-1: until quit)
    std::string screenshot;
    std::string dataDir;
    std::string assetsDir;
    unsigned seed = 1;
    int width = 540, height = 960;
    bool verbose = false;
    std::vector<std::string> command;  // levels verify | solve | autoplay | bench ...
};

// The games built into this binary.
const std::vector<GameModule>& Games();
const GameModule* FindGame(const std::string& folder);

// Sets up the data folder, log, assets, settings, preferences and randomness.
void InitServices(const Options& options);
// Registers every scene: the shell's, the games', the demo.
void RegisterAllScenes();
// Starts the engine (headless or windowed) with the shell's persistent services.
bool StartEngine(const Options& options);

int RunBench(const Options& options);
// Every built game's robot over all its levels, games in parallel processes; one table.
int AutoplayAll(const Options& options);
int RunPlay(const Options& options);

}  // namespace Velmora::App
