#pragma once
// The robot player: plays dealt boards through taps on the tiles in the real scene, choosing its
// picks with the deal solver (it sees the whole deal), and turns to the game's own aids (extra
// slot, revive, put-back) when a deal cannot be won without them.
#include <iosfwd>

#include "platform/game_module.h"

namespace Velmora::Tilemaster {

int Autoplay(const RobotOptions& options, std::ostream& out);
// The robot's next move on the level the scene shows (for the browser test).
Robot::NextMove NextMove();

}  // namespace Velmora::Tilemaster
