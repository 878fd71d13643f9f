#pragma once
// The robot player: `velmora autoplay onestroke --levels A-B`.
#include <ostream>

#include "platform/game_module.h"

namespace Velmora::OneStroke {

// Plays each level through the real scene: presses the first vertex of a stroke the solver
// found and drags through the others (on some levels it lifts halfway and presses again on the
// next vertex), waits for the win popup and presses Next. 0 = every level won.
int Autoplay(const RobotOptions& options, std::ostream& out);
// The robot's next move on the level the scene shows (for the browser test).
Robot::NextMove NextMove();

}  // namespace Velmora::OneStroke
