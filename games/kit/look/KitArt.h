#pragma once
// The house art every game, the hub and the ad overlays share, painted once and cached under
// "kit/...": one icon set, the hand, stars, the coin, button faces, panels and frames, in the
// house style (rounded, soft drop shadow, a light top highlight inside the shape).
#include <string_view>

#include "platform/painter.h"
#include "platform/render.h"

namespace Velmora::Kit {

// A game's accent colour, by its folder name ("unblock"); a neutral blue-grey for other names.
Color GameAccent(std::string_view folder);

namespace Art {

// clang-format off
enum class Icon {
    Gear, Share, Star, Video, Close, Music, Sound, Vibrate, Document, Heart, Play,
    Home, Pause, Undo, Back, Skip, Levels, Next, Left, Right, Restart, Previous, Lock, Hint, Plus,
    Replay,  // Restart's ring the other way round: play the level again
};
// clang-format on
// Draws `icon` in a square of side `size` centred on `centre` (pixels, y down).
void DrawIcon(Painter& p, Icon icon, Vec2 centre, float size, Color ink);
// The icon alone on a transparent square.
SpritePtr IconSprite(Icon icon, int size, Color color = Color::White());

// The pointing hand, finger up and to the left; its pivot is the fingertip, so placing the hand
// at a point puts the fingertip on it. 1 world unit wide at scale 1 (use SetSize to fit).
SpritePtr Hand();
SpritePtr Star(bool lit, int size);
SpritePtr Coin(int size);

// Button faces: a round one, a pill, and a raised rounded block (thick bottom lip) with an icon.
SpritePtr RoundButton(int size, Color color);
SpritePtr Pill(int width, int height, Color color);
SpritePtr BlockButton(int width, int height, Color color);
SpritePtr IconBlockButton(Icon icon, int size, Color color);
// Paints a block button face into r (for game art that adds its own marks).
void PaintBlockFace(Painter& p, RectF r, float radius, Color base);

// A panel (popups, cards) in a vertical gradient, and the same framed in a game's accent.
SpritePtr Panel(int width, int height, Color top, Color bottom);
SpritePtr Frame(int width, int height, Color accent);
// The calm background gradient.
SpritePtr Background();

}  // namespace Art
}  // namespace Velmora::Kit
