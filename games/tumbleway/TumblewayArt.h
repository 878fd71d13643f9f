#pragma once
// The game's pictures, all drawn in code and cached: wooden and stone tiles with a carved track
// groove, turning tiles on a turntable, start and finish tiles, one-way arrows, the glossy ball,
// the pointing hand, the board's frame, the doors and the screens' buttons and panels.
#include <string>

#include "games/tumbleway/rules/TileCatalogue.h"
#include "platform/painter.h"
#include "platform/render.h"

namespace Velmora::Tumbleway::Art {

inline constexpr int kTilePixels = 192;        // one cell
inline constexpr float kBallDiameter = 0.44f;  // world units before the ball's 0.8 scale

// A fixed tile's whole picture (base and groove); `locked` gives the stone look with a padlock.
SpritePtr FixedTile(const Openings& openings, bool locked);
// The base of a turning tile (a turntable), and the groove that turns on it.
SpritePtr TurnBase(bool locked);
SpritePtr Groove(const Openings& openings);
SpritePtr StartTile(int side);
SpritePtr FinishTile(int side);
SpritePtr Launcher();
SpritePtr Arrow();
SpritePtr Ball();
SpritePtr Backdrop();
SpritePtr Background();

// Screens.
enum class Icon { Home, Pause, Undo, Back, Skip, Levels, Play, Next, Video, Close, Left, Right };
SpritePtr IconButton(Icon icon, bool accent = true);
// A button in its own colour (Back blue, Skip green); the disabled face is flat grey with a faint
// icon, so that only a button that does nothing looks like one.
SpritePtr IconButtonFace(Icon icon, Color base, bool enabled);
SpritePtr WideButton(bool accent);
SpritePtr Panel();
SpritePtr Star(bool lit);
SpritePtr Coin();
SpritePtr LevelTile(bool unlocked, bool current);
SpritePtr Padlock();
// The highlight round the highest level reached (transparent inside).
SpritePtr LevelFrame();
SpritePtr DoorHalf();
SpritePtr DoorEmblem();
SpritePtr Dim();
SpritePtr White();

// The hub's picture of the game at size x size pixels.
Image Avatar(int size);

}  // namespace Velmora::Tumbleway::Art
