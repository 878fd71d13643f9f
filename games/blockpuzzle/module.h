#pragma once
// Block Puzzle as the app sees it: its registry entry, scenes and command-line tools.
#include "platform/game_module.h"

namespace Velmora::BlockFit {

const Velmora::GameModule& Module();

// The robot player: plays whole games through real drags, choosing each drop greedily (the move
// that clears most, then leaves the board most open), until no shape fits; presses Replay.
int Autoplay(const Velmora::RobotOptions& options, std::ostream& out);
// The robot's next move on the level the scene shows (for the browser test).
Velmora::Robot::NextMove NextMove();

}  // namespace Velmora::BlockFit
