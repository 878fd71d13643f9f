#pragma once
// Jigsaw as the app sees it: its registry entry, scenes and command-line tools.
#include "platform/game_module.h"

namespace Velmora::Jigsaw {

const Velmora::GameModule& Module();

// The robot player: drags every shape of levels A..B from the store to its place through the real
// input and physics, waits for the win panel and presses Next.
int Autoplay(const Velmora::RobotOptions& options, std::ostream& out);
// The robot's next move on the level the scene shows (for the browser test).
Velmora::Robot::NextMove NextMove();

}  // namespace Velmora::Jigsaw
