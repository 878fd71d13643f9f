/*
 * Gathers the game's names, level count, progress key, scene registration, level tools and robot
 * into the one record through which the app reaches Ordering.
 */
#include "games/ordering/module.h"

#include "games/kit/ModuleTools.h"
#include "games/ordering/ORB_Art.h"
#include "games/ordering/ORB_GameManager.h"
#include "games/ordering/ORB_Robot.h"
#include "games/ordering/ORB_Scene.h"
#include "games/ordering/rules/ORB_Generator.h"
#include "games/ordering/rules/ORB_LevelTools.h"

const Velmora::GameModule& ORB_Module() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid and is the same each time.
    static const Velmora::GameModule module = Velmora::Kit::WithNextMove(
        Velmora::Kit::MakeModule({"ordering", ORB_Scene::kSceneName, kOrderShippedLevels,
                                  ORB_GameManager::kLevelKey, "Slide the numbers back in line",
                                  ORB_Art::Avatar, ORB_Scene::RegisterScenes, ORB_Robot::Autoplay},
                                 ORB_LevelFilePath,
                                 {ORB_VerifyLevels, ORB_SurveyLevels, ORB_SolveLevel, ORB_BenchSolve}),
        ORB_Robot::NextMove);
    return module;
}
