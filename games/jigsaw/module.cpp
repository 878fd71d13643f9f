#include "games/jigsaw/module.h"

#include <ostream>

#include "games/jigsaw/Jigsaw_Art.h"
#include "games/jigsaw/Jigsaw_Scene.h"
#include "games/jigsaw/rules/JigsawTools.h"
#include "games/jigsaw/rules/Jigsaw_LevelFile.h"
#include "games/kit/ModuleTools.h"
#include "games/kit/look/KitArt.h"
#include "platform/palette.h"
#include "platform/resources.h"

namespace Velmora::Jigsaw {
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
        m.autoplay = [](const RobotOptions& o, std::ostream& out) { return Autoplay(o, out); };
        // Level tools read the files from the first search folder holding level 1.
        Velmora::Kit::WireLevelTools(m, [](const std::string& dir) { return LevelFilePath(dir, 1); },
                                     {VerifyLevels, SurveyLevels, SolveLevel, BenchSolve});
        return m;
    }();
    return module;
}

}  // namespace Velmora::Jigsaw
