#pragma once
// Sort Ball as the app sees it: its registry entry, scenes and command-line tools.
#include "platform/game_module.h"

namespace Velmora::SortBall {

const Velmora::GameModule& Module();

// The robot player: plays levels A..B through taps on the tubes and the win popup's Next button.
int Autoplay(const Velmora::RobotOptions& options, std::ostream& out);
// The robot's next move on the level the scene shows (for the browser test).
Velmora::Robot::NextMove NextMove();

}  // namespace Velmora::SortBall
