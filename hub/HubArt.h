#pragma once
// The shell's drawn pictures: the house art of the kit (cards, round buttons, icons, stars, the
// coin) and the shell's own (the switches, the loading bar, the emblem). Sizes are in pixels, drawn at
// one pixel per canvas unit.
#include "games/kit/look/KitArt.h"
#include "platform/math.h"
#include "platform/render.h"

namespace HubArt {

Velmora::SpritePtr Background();
// A rounded card with a soft shadow and a top highlight.
Velmora::SpritePtr Card(int width, int height, Velmora::Color top, Velmora::Color bottom);
// A message strip (white, tinted by its image colour).
Velmora::SpritePtr Strip(int width, int height);
// A game's card on the hub: a dark panel framed in the game's accent.
Velmora::SpritePtr GameCard(int width, int height, Velmora::Color accent);
// A round button face in a colour.
Velmora::SpritePtr RoundButton(int size, Velmora::Color color);
// A pill-shaped button face.
Velmora::SpritePtr Pill(int width, int height, Velmora::Color color);

using Icon = Velmora::Kit::Art::Icon;  // the house icon set
Velmora::SpritePtr IconSprite(Icon icon, int size, Velmora::Color color = Velmora::Color::White());

Velmora::SpritePtr StarSprite(bool lit, int size);
Velmora::SpritePtr CoinSprite(int size);
// The switch knob tracks: on (green, knob right) and off (grey, knob left).
Velmora::SpritePtr SwitchSprite(bool on);
// The loading bar's track and its fill.
Velmora::SpritePtr BarTrack(int width, int height);
Velmora::SpritePtr BarFill(int width, int height);
// White, opaque at the bottom and clear at the top (tinted by its image: a fade into a colour).
Velmora::SpritePtr FadeUp();
// A plain rounded rectangle (a mask, a strip).
Velmora::SpritePtr Rounded(int width, int height, float radius, Velmora::Color color);
// The collection's emblem for the loading screen: a cluster of rounded pieces.
Velmora::SpritePtr Emblem(int size);

}  // namespace HubArt
