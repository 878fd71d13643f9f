#pragma once
// One Stroke's pictures, drawn in code once and cached: the figure's pieces (vertex marker, pin,
// one-way chevron, repeat badge), the screens' glyphs and level-button faces, and the hub avatar.
#include <string>

#include "platform/painter.h"
#include "platform/render.h"

namespace Velmora::OneStroke::Art {

// World sizes of the figure's pieces on a 9:16 phone (s = 1.6); the scene scales them with s.
inline constexpr float kMarkerDiameter = 0.62f;
inline constexpr float kEdgeWidth = 0.2f;
inline constexpr float kStrokeWidth = 0.26f;
inline constexpr float kBadgeDiameter = 0.46f;

// The accent the game's buttons and stroke wear, and the dark ink drawn on it.
Color Accent();
Color Ink();

SpritePtr Marker();
SpritePtr Pin();
SpritePtr Chevron();  // points along +y
SpritePtr Badge();
SpritePtr Hand();
SpritePtr Background();

// A round button face (accent or dark) and a wide one.
SpritePtr RoundFace(bool accent);
SpritePtr WideFace(bool accent);
SpritePtr Panel(int w, int h);
// "current", "passed", "locked".
SpritePtr LevelFace(const std::string& state);
// home, undo, hint, replay, levels, left, right, lock, next, close, video (the house icons) and
// help, in `light` or dark ink.
SpritePtr Glyph(const std::string& name, bool light);
SpritePtr Splash();

// The hub button's picture: a house drawn in one stroke, the stroke half done.
Image Avatar(int size);

}  // namespace Velmora::OneStroke::Art
