#pragma once
// The robot player: plays Tumbleway levels through the real scene and input. Each solver move
// becomes a gesture at the screen point of its tile: a slide is a press on the tile dragged past
// the threshold toward the empty cell and released there, a turn is a tap. It waits for the ball
// and the win screen, then presses Next. The kit's robot loop runs the levels (screenshots
// level<N>.png of each win screen with --screenshots).
#include <iosfwd>
#include <optional>

#include "games/tumbleway/rules/Move.h"
#include "platform/game_module.h"

namespace Velmora::Tumbleway {

// Performs one move through pointer gestures and lets the tile settle. False when the tile it
// names is not on the board.
bool PlayMove(const Move& move);
// Runs frames until the level is built and its doors are open (false on timeout).
bool WaitForLevel(int level, float seconds = 10.f);
// Closes an interstitial or the rate prompt if one covers the game.
void DismissOverlays();

int Autoplay(const RobotOptions& options, std::ostream& out);
// The robot's next move on the level the scene shows (for the browser test).
Robot::NextMove NextMove();

}  // namespace Velmora::Tumbleway
