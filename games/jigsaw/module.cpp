#include "games/jigsaw/module.h"

#include <fstream>
#include <ostream>

#include "games/jigsaw/Jigsaw_Art.h"
#include "games/jigsaw/Jigsaw_Scene.h"
#include "games/jigsaw/rules/JigsawTools.h"
#include "games/jigsaw/rules/Jigsaw_LevelFile.h"
#include "games/kit/look/KitArt.h"
#include "platform/palette.h"
#include "platform/resources.h"

namespace Velmora::Jigsaw {
namespace {

// The asset folder the level files are read from: the first search folder that holds them.
std::string LevelsDir() {
    for (const std::string& dir : Resources::SearchPaths())
        if (std::ifstream(LevelFilePath(dir, 1))) return dir;
    return Resources::SearchPaths().empty() ? std::string(".") : Resources::SearchPaths().front();
}

}  // namespace

const Velmora::GameModule& Module() {
    static const GameModule module = [] {
        GameModule m;
        m.folder = "jigsaw";
        m.sceneName = kSceneName;
        m.levelMax = kLevelCount;
        m.keyLevel = kGameKey;
        m.accent = Kit::GameAccent("jigsaw");
        m.promotionText = "Every shape has its place";
        m.avatar = [](int size) { return Art::Avatar(size); };
        m.registerScenes = [] { RegisterScenes(); };
        m.verifyLevels = [](std::ostream& out) { return VerifyLevels(LevelsDir(), out); };
        m.surveyLevels = [](std::ostream& out) { return SurveyLevels(LevelsDir(), out); };
        m.solve = [](int level, std::ostream& out) { return SolveLevel(LevelsDir(), level, out); };
        m.benchSolve = [](std::ostream& out) { return BenchSolve(LevelsDir(), out); };
        m.autoplay = [](const RobotOptions& o, std::ostream& out) { return Autoplay(o, out); };
        return m;
    }();
    return module;
}

}  // namespace Velmora::Jigsaw
