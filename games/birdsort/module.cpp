/*
 * Assembles Bird Sort's module from its texts, scenes, autoplay and level functions, and wraps it
 * with NextMove before handing it out.
 */
#include "games/birdsort/module.h"

#include "games/birdsort/BirdSort_Art.h"
#include "games/birdsort/BirdSort_Scene.h"
#include "games/birdsort/rules/BirdSortTools.h"
#include "games/birdsort/rules/GameLevelData.h"
#include "games/birdsort/rules/LevelNumbering.h"
#include "games/kit/ModuleTools.h"

namespace Velmora::BirdSort {
const Velmora::GameModule& Module() {
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // while the program runs.
    static const GameModule module = Kit::WithNextMove(
        Kit::MakeModule(
            {"birdsort", "Bird Sort", kBirdSortFileLevels, "Bird Sort", "Bring the flock together",
             Art::Avatar, RegisterScenes, Autoplay},
            LevelFilePath,
            {VerifyLevels,
             [](const std::string& dir, std::ostream& out) { return SurveyLevels(dir, 1000, out); },
             SolveLevel, BenchSolve}),
        NextMove);
    return module;
}

}  // namespace Velmora::BirdSort
