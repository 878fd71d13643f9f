#include "games/kit/ModuleTools.h"

#include <fstream>
#include <memory>
#include <utility>

#include "platform/resources.h"

namespace Velmora::Kit {

std::string FindLevelsDir(const std::function<std::string(const std::string& dir)>& levelFile) {
    const auto& paths = Resources::SearchPaths();
    for (const std::string& dir : paths)
        if (std::ifstream(levelFile(dir))) return dir;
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

}  // namespace Velmora::Kit
