#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "platform/game_module.h"

namespace Velmora::Kit {

// The asset folder a game's level files are read from: the first search folder holding the file
// `levelFile(dir)` names, else the first search folder (or "." when there is none).
std::string FindLevelsDir(const std::function<std::string(const std::string& dir)>& levelFile);

// A game's level tools, each over the folder its level files are read from.
struct LevelToolSet {
    std::function<int(const std::string& dir, std::ostream& out)> verify;
    std::function<int(const std::string& dir, std::ostream& out)> survey;  // may stay empty
    std::function<int(const std::string& dir, int level, std::ostream& out)> solve;
    std::function<int(const std::string& dir, std::ostream& out)> bench;
};

// Wires the level tools into the module over FindLevelsDir(levelFile); the folder is looked up on
// every call, as the search folders are set after the modules are built.
void WireLevelTools(GameModule& m, std::function<std::string(const std::string& dir)> levelFile,
                    LevelToolSet tools);

}  // namespace Velmora::Kit
