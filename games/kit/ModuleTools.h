#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "games/kit/rules/LevelTools.h"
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

// The module with the robot's next move on the game's scene (for the browser test).
GameModule WithNextMove(GameModule m, std::function<Robot::NextMove()> nextMove);

// Wires the level tools into the module over FindLevelsDir(levelFile); the folder is looked up on
// every call, as the search folders are set after the modules are built. Without `levelFile` (the
// levels are built into the game) the tools get an empty folder.
void WireLevelTools(GameModule& m, std::function<std::string(const std::string& dir)> levelFile,
                    LevelToolSet tools);

// The level tools straight from a game's rules contract: `rules(dir)` makes the LevelRules over a
// level folder. Verify, solve and bench solve are the kit's (bench with a line per `benchBlock`
// levels when given); the survey is the kit's random walks when `survey` is given (a game with
// longer measures sets its own survey on the result).
template <class MakeRules>
LevelToolSet ToolsOver(MakeRules rules, std::optional<SurveyOptions> survey = std::nullopt,
                       int benchBlock = 0) {
    LevelToolSet tools;
    tools.verify = [rules](const std::string& dir, std::ostream& out) { return Verify(rules(dir), out); };
    tools.solve = [rules](const std::string& dir, int level, std::ostream& out) {
        return SolveOne(rules(dir), level, out);
    };
    tools.bench = [rules, benchBlock](const std::string& dir, std::ostream& out) {
        return BenchSolve(rules(dir), out, benchBlock);
    };
    if (survey)
        tools.survey = [rules, o = *survey](const std::string& dir, std::ostream& out) {
            return Survey(rules(dir), out, o);
        };
    return tools;
}

// `levels verify [GAME...]`: every game named (each once, in the order given), or every game with
// levels when none is. An unknown name is an error before anything runs (2). 1 when a game fails.
int VerifyGames(const std::vector<GameModule>& games, const std::vector<std::string>& names,
                std::ostream& out, std::ostream& err);

}  // namespace Velmora::Kit
