#pragma once
// The game's pictures, drawn in code and cached: the five cars (the main car in the game's red,
// trucks for the three-cell kinds), the parking lot with its bays, lane marks and the exit gap
// on the right of row 2, the tutorial hand, the icons of the bar and the level buttons.
#include "platform/math.h"
#include "platform/painter.h"
#include "platform/render.h"

namespace Velmora::Unblock::Art {

inline constexpr float kPixelsPerUnit = 100.f;

// The car sprite of a kind (1..5): length x 1 cells of `cellUnits` world units, pivot at the
// bottom-left corner; horizontal kinds face right, vertical ones face up.
SpritePtr Car(int kind, float cellUnits);
Color CarColor(int kind);
// The lot for a grid of 6 x 6 cells: the bays plus a curb of `curbUnits` above and below.
SpritePtr Lot(float cellUnits, float curbUnits);
// Share of a cell the lot's side walls take inside the outer columns.
inline constexpr float kWallShare = 0.065f;
// The outline of the cells a held car would land on (pivot bottom-left).
SpritePtr LandingFrame(int length, bool vertical, float cellUnits);
// The exit sign: a green plate with an arrow at its right end, pivot at its right middle.
SpritePtr ExitSign(float widthUnits, float heightUnits);
SpritePtr Background();
// The pointing hand, its pivot on the finger tip.

enum class Icon { Home, Restart, Skip, Levels, Next, Previous, Close, Lock };
SpritePtr IconSprite(Icon icon, int size, Color color = Color::White());
// Level button faces: unlocked / locked, normal / pressed.
SpritePtr LevelFace(bool unlocked, bool pressed);
// The face of the highest level reached, the one to play next.
SpritePtr CurrentLevelFace(bool pressed);
// The label frame behind the level number.
SpritePtr LevelHolder(int width, int height);

// The avatar of the game for the hub's button: a small lot with the red car heading out.
Image Avatar(int size);

}  // namespace Velmora::Unblock::Art
