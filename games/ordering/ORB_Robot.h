#pragma once
// The robot player: plays Ordering levels through the real scene and input. Each flick of the
// plan (the guided steps on level 2, the solver's solution elsewhere) becomes a press on the
// block, a drag toward the empty cell and a release there; it waits for the pulses and the win
// screen, then presses Next. With a screenshot folder it saves level<N>_start.png when the level
// is up, level<N>_pulse.png during the pulses and level<N>.png on the win screen.
#include <iosfwd>

#include "games/ordering/rules/ORB_Board.h"
#include "platform/game_module.h"

namespace ORB_Robot {

// One flick through pointer gestures; waits until the block has slid. False when no block stands
// on the flick's cell.
bool PlayFlick(const ORB_Flick& flick);
// Closes an interstitial or the rate prompt if one covers the game.
void DismissOverlays();

int Autoplay(const Velmora::RobotOptions& options, std::ostream& out);

}  // namespace ORB_Robot
