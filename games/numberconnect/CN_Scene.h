#pragma once
// The "Number Connect" scene (grid and screens) and views that open one screen or state straight
// away, for screenshots and checks ("Number Connect/Win", "Number Connect/Level/396", ...).
#include <iosfwd>

#include "platform/game_module.h"

namespace Velmora::ChainsNumber {

// Builds the whole scene into the current scene.
void BuildGameScene();
void RegisterScenes();

// The robot player (CN_Robot.cpp).
int Autoplay(const RobotOptions& options, std::ostream& out);
// The robot's next move on the level the scene shows (for the browser test).
Robot::NextMove NextMove();

}  // namespace Velmora::ChainsNumber
