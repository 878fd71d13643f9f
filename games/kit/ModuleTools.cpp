/*
 * Builds the module record through which a game offers its facts and level tools. MakeModule moves
 * the facts over, and WireLevelTools wraps each tool so that it finds its level folder at the
 * moment it is called. VerifyGames then runs the verify tool of the chosen modules and sums up the
 * outcome as an exit code.
 */
#include "games/kit/ModuleTools.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>

#include "games/kit/look/KitArt.h"
#include "platform/resources.h"

namespace Velmora::Kit {

std::string FindLevelsDir(const std::function<std::string(const std::string& dir)>& levelFile) {
    const auto& paths = Resources::SearchPaths();
    // Something at the name is enough: the loader refuses what is not a level file (opening it here
    // could block on a FIFO), and a later folder does not silently stand in for it.
    std::error_code error;
    // With the error code passed in, a folder that cannot be examined counts as having no match
    // instead of throwing.
    for (const std::string& dir : paths)
        if (std::filesystem::exists(levelFile(dir), error)) return dir;
    return paths.empty() ? std::string(".") : paths.front();
}

void WireLevelTools(GameModule& m, std::function<std::string(const std::string& dir)> levelFile,
                    LevelToolSet tools) {
    // Held by shared pointer, so the module's functions share one lookup and one tool set, which
    // live as long as any of them.
    auto dir = std::make_shared<std::function<std::string()>>(
        [levelFile = std::move(levelFile)] { return levelFile ? FindLevelsDir(levelFile) : std::string(); });
    auto t = std::make_shared<LevelToolSet>(std::move(tools));
    m.verifyLevels = [dir, t](std::ostream& out) { return t->verify((*dir)(), out); };
    // Set only when there is a survey, so the module's function doesn't wrap an empty one.
    if (t->survey) m.surveyLevels = [dir, t](std::ostream& out) { return t->survey((*dir)(), out); };
    m.solve = [dir, t](int level, std::ostream& out) { return t->solve((*dir)(), level, out); };
    m.benchSolve = [dir, t](std::ostream& out) { return t->bench((*dir)(), out); };
}

GameModule MakeModule(GameFacts facts) {
    GameModule m;
    m.folder = std::move(facts.folder);
    m.sceneName = std::move(facts.sceneName);
    m.levelMax = facts.levelMax;
    m.keyLevel = std::move(facts.keyLevel);
    m.valueLabel = std::move(facts.valueLabel);
    // Reads the module's folder because facts.folder has been moved from by now.
    m.accent = GameAccent(m.folder);
    m.avatar = std::move(facts.avatar);
    m.promotionTitle = std::move(facts.promotionTitle);
    m.promotionText = std::move(facts.promotionText);
    m.registerScenes = std::move(facts.registerScenes);
    m.autoplay = std::move(facts.autoplay);
    return m;
}

GameModule MakeModule(GameFacts facts,
                      const std::function<std::string(const std::string& dir, int level)>& levelPath,
                      LevelToolSet tools) {
    GameModule m = MakeModule(std::move(facts));
    // Level 1 stands for the whole set: a folder counts as the game's when that file exists in it.
    WireLevelTools(
        m, [levelPath](const std::string& dir) { return levelPath(dir, 1); }, std::move(tools));
    return m;
}

int VerifyGames(const std::vector<GameModule>& games, const std::vector<std::string>& names,
                std::ostream& out, std::ostream& err) {
    auto find = [&](const std::string& folder) {
        return std::find_if(games.begin(), games.end(),
                            [&](const GameModule& g) { return g.folder == folder; });
    };
    // All names are checked before any game runs, so a typo in the last one costs no long
    // verification.
    for (const std::string& name : names) {
        if (find(name) == games.end()) {
            err << "no game named " << name << "\n";
            return 2;
        }
    }
    std::vector<const GameModule*> chosen;
    // Pointers into `games` tell whether a game was already chosen, so naming it twice runs it
    // once. A game without a verify tool is passed over.
    auto choose = [&](const GameModule& g) {
        if (g.verifyLevels && std::find(chosen.begin(), chosen.end(), &g) == chosen.end())
            chosen.push_back(&g);
    };
    if (names.empty())
        for (const GameModule& g : games) choose(g);
    for (const std::string& name : names) choose(*find(name));
    int failures = 0;
    // A failing game doesn't stop the ones after it.
    for (const GameModule* g : chosen)
        if (g->verifyLevels(out) != 0) ++failures;
    if (chosen.empty()) out << "levels verify: no game with shipped levels in this build\n";
    return failures ? 1 : 0;
}

GameModule WithNextMove(GameModule m, std::function<Robot::NextMove()> nextMove) {
    m.nextMove = std::move(nextMove);
    return m;
}

}  // namespace Velmora::Kit
