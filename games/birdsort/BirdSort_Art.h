#pragma once
// Bird Sort's pictures, drawn in code and cached: the 17 bird kinds (body, wing, eyelid and
// outline, so the drawing can breathe, blink and flap), the branch with its marks and lock, keys,
// cages, padlocks, the bomb, the settings switch, the win panel's rays and the hub's avatar.
#include <string>

#include "platform/painter.h"
#include "platform/render.h"

namespace Velmora::BirdSort::Art {

inline constexpr int kKinds = 17;
inline constexpr float kBirdWorldSize = 1.05f;  // the drawing's square side in world units
inline constexpr float kBranchWorldLength = 4.6f;
inline constexpr float kBranchWorldThickness = 0.5f;

Color KindColor(int kind);
SpritePtr BirdBody(int kind);
SpritePtr BirdWing(int kind);
SpritePtr BirdEyelid(int kind);
SpritePtr BirdOutline(int kind);
void PaintBird(Painter& p, int kind, Vec2 centre, float size, bool withWing);

SpritePtr Branch();
SpritePtr MarkSame();       // dauV
SpritePtr MarkDifferent();  // dauX
SpritePtr BranchLock();
SpritePtr BranchKey();
SpritePtr CageKey(int n);
SpritePtr Cage();
SpritePtr Padlock(int n);
SpritePtr Bomb();
SpritePtr Sparkle();
SpritePtr Background();

SpritePtr Halo();           // the win panel's turning rays
SpritePtr Toggle(bool on);  // the settings switch: a pill with its knob right (on) or left

Image Avatar(int size);

}  // namespace Velmora::BirdSort::Art
