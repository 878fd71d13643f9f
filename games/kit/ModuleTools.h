#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "platform/game_module.h"

namespace Velmora::Kit {

// The asset folder a game's level files are read from: the first search folder with something at
// the name `levelFile(dir)` gives, else the first search folder (or "." when there is none).
std::string FindLevelsDir(const std::function<std::string(const std::string& dir)>& levelFile);

// A game's level tools, each over the folder its level files are read from.
struct LevelToolSet {
    std::function<int(const std::string& dir, std::ostream& out)> verify;
    std::function<int(const std::string& dir, std::ostream& out)> survey;  // may stay empty
    std::function<int(const std::string& dir, int level, std::ostream& out)> solve;
    std::function<int(const std::string& dir, std::ostream& out)> bench;
};

// What a game's module states of itself; the builders below fill the rest (the accent from the
// folder, the level tools' folder lookup).
struct GameFacts {
    std::string folder;     // "mygame", also the accent's key
    std::string sceneName;  // "My Game"
    int levelMax = 0;       // 0: no levels (then `valueLabel` names what `keyLevel` holds)
    std::string keyLevel;
    std::string promotionText;
    std::function<Image(int size)> avatar;
    std::function<void()> registerScenes;
    std::function<int(const RobotOptions& options, std::ostream& out)> autoplay;
    std::string valueLabel = {};
    std::string promotionTitle = {};
};

GameModule MakeModule(GameFacts facts);
// The same with the level tools wired over the first search folder holding level 1
// (`levelPath(dir, 1)`).
GameModule MakeModule(GameFacts facts,
                      const std::function<std::string(const std::string& dir, int level)>& levelPath,
                      LevelToolSet tools);

// Wires the level tools into the module over FindLevelsDir(levelFile); the folder is looked up on
// every call, as the search folders are set after the modules are built.
void WireLevelTools(GameModule& m, std::function<std::string(const std::string& dir)> levelFile,
                    LevelToolSet tools);

}  // namespace Velmora::Kit
