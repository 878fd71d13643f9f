#include "games/birdsort/module.h"

#include "games/birdsort/BirdSort_Art.h"
#include "games/birdsort/BirdSort_Scene.h"
#include "games/birdsort/rules/BirdSortTools.h"
#include "games/birdsort/rules/GameLevelData.h"
#include "games/birdsort/rules/LevelNumbering.h"
#include "games/kit/ModuleTools.h"
#include "games/kit/look/KitArt.h"
#include "platform/palette.h"
#include "platform/resources.h"

namespace Velmora::BirdSort {
const Velmora::GameModule& Module() {
    static const GameModule module = [] {
        GameModule m;
        m.folder = "birdsort";
        m.sceneName = "Bird Sort";
        m.levelMax = kBirdSortFileLevels;
        m.keyLevel = "Bird Sort";
        m.accent = Kit::GameAccent("birdsort");
        m.promotionText = "Bring the flock together";
        m.avatar = [](int size) { return Art::Avatar(size); };
        m.registerScenes = [] { RegisterScenes(); };
        m.autoplay = [](const RobotOptions& o, std::ostream& out) { return Autoplay(o, out); };
        // Level tools read the files from the first search folder holding level 1.
        Velmora::Kit::WireLevelTools(
            m, [](const std::string& dir) { return LevelFilePath(dir, 1); },
            {VerifyLevels,
             [](const std::string& dir, std::ostream& out) { return SurveyLevels(dir, 1000, out); },
             SolveLevel, BenchSolve});
        return m;
    }();
    return module;
}

}  // namespace Velmora::BirdSort
