#pragma once
// The robot player: plays levels of the real scene through pointer gestures only. Each solver
// move becomes a press on the car, a drag along its lane long enough for exactly that many cells
// under the game's drag rule, and a release; the robot then waits for the slide, and on the win
// popup presses Next. Tutorial levels follow their script, since only its car can be picked.
#include <iosfwd>

#include "platform/game_module.h"

namespace Velmora::Unblock {

int Autoplay(const RobotOptions& options, std::ostream& out);
// The robot's next move on the level the scene shows (for the browser test).
Robot::NextMove NextMove();

// The drag, in world units along the car's axis, that the game reads as `cells` cells (signed):
// the middle of the band of lengths that truncate to that count.
float DragLengthForCells(int cells, float sizeOfOneUnit);

}  // namespace Velmora::Unblock
