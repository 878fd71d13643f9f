#include "games/kit/ModuleTools.h"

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
    for (const std::string& dir : paths)
        if (std::filesystem::exists(levelFile(dir), error)) return dir;
    return paths.empty() ? std::string(".") : paths.front();
}

void WireLevelTools(GameModule& m, std::function<std::string(const std::string& dir)> levelFile,
                    LevelToolSet tools) {
    auto dir = std::make_shared<std::function<std::string()>>(
        [levelFile = std::move(levelFile)] { return FindLevelsDir(levelFile); });
    auto t = std::make_shared<LevelToolSet>(std::move(tools));
    m.verifyLevels = [dir, t](std::ostream& out) { return t->verify((*dir)(), out); };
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
    WireLevelTools(
        m, [levelPath](const std::string& dir) { return levelPath(dir, 1); }, std::move(tools));
    return m;
}

}  // namespace Velmora::Kit
