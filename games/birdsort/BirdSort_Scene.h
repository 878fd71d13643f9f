#pragma once
// Bird Sort's scenes: the game "Bird Sort" (rebuilt for every level), the menu and the loading
// chain it keeps, and views that open one screen for screenshots and checks.
#include <iosfwd>

#include "platform/game_module.h"

namespace Velmora::BirdSort {

void RegisterScenes();
// The robot player (BirdSort_Robot.cpp).
int Autoplay(const RobotOptions& options, std::ostream& out);
// The robot's next move on the level the scene shows (for the browser test).
Robot::NextMove NextMove();

}  // namespace Velmora::BirdSort
