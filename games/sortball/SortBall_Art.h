#pragma once
// The game's pictures, drawn in code and cached: skins (balls, tubes, backgrounds), their store
// icons, the level-button faces, the buttons and glyphs of the screens and the module's avatar.
#include <string>

#include "games/sortball/rules/SortBall_Colours.h"
#include "platform/painter.h"
#include "platform/render.h"

namespace Velmora::SortBall::Art {

// Sizes shared by the tube template and the tube sprites.
inline constexpr int kTubePixelsWide = 120;
inline constexpr float kTubeWorldWidth = 1.2f;
inline constexpr float kBallWorldDiameter = 0.92f;

// The colour of colour id `colour` (every skin's balls are drawn in it).
Color BallColour(int colour);
// One ball of a skin (`skin` index in SkinNames()) in colour `colour`, drawn into any painter.
void PaintBall(Painter& p, int skin, int colour, Vec2 centre, float radius);
// The same ball in another body colour, its symbol still that of `colour` (the palette sheet).
void PaintBallIn(Painter& p, int skin, int colour, Color base, Vec2 centre, float radius);
SpritePtr BallSprite(int skin, int colour);
// Ball `colour` of a skin as `vision` sees it (the palette sheet); colour below kBallColours.size().
SpritePtr SeenBallSprite(int skin, int colour, Vision vision);
SpritePtr TubeBack(int skin);
SpritePtr TubeFront(int skin);
SpritePtr BackgroundSprite(int skin);
SpritePtr BallIcon(int skin, bool unlocked);
SpritePtr BackgroundIcon(int skin, bool unlocked);

// Frames of the store buttons and faces of the level buttons.
SpritePtr RoundFrame(const std::string& state);  // "current", "unlock", "lock"
SpritePtr LevelFace(const std::string& state);   // "current", "passed", "locked"

// Screen parts.
SpritePtr ButtonFace(const std::string& key, Color base, int w, int h);
SpritePtr Panel(int w, int h);
SpritePtr Glyph(const std::string& name);  // home, settings, undo, addtube, replay, levels, balls,
                                           // backgrounds, video, close, left, right, sound_on,
                                           // sound_off, policy, help, star, star_empty, coin, lock
SpritePtr Splash();
SpritePtr Sparkle();

// The hub button's picture: three glass tubes with sorted balls.
Image Avatar(int size);

}  // namespace Velmora::SortBall::Art
