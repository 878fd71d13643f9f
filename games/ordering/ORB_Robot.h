#pragma once
// The robot player's driver for Ordering, run by the kit's robot loop: each flick of the plan
// (the guided steps on level 2, the solver's solution elsewhere) becomes a press on the block, a
// drag toward the empty cell and a release there; the win is the win screen up and settled, and
// Next is its first button.
#include <iosfwd>

#include "games/ordering/rules/ORB_Board.h"
#include "platform/game_module.h"

namespace ORB_Robot {

// One flick through pointer gestures; waits until the block has slid. False when no block stands
// on the flick's cell.
bool PlayFlick(const ORB_Flick& flick);

int Autoplay(const Velmora::RobotOptions& options, std::ostream& out);
// The robot's next move on the level the scene shows (for the browser test).
Velmora::Robot::NextMove NextMove();

}  // namespace ORB_Robot
