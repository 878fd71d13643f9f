#pragma once
// Jigsaw's pictures, drawn in code and cached: the board's ground and block squares and their
// highlight, the shapes' tiles (one colour per shape, a gold hint look), the tile shadow,
// confetti, the store's tray, the header glyphs and the hub avatar.
#include "platform/painter.h"
#include "platform/render.h"

namespace Velmora::Jigsaw::Art {

// Squares and tiles are this many canvas units a side (the board's pitch is 83), painted at
// kArtScale times that, so a board scaled up for a small level stays sharp.
inline constexpr int kSquarePixels = 80;
inline constexpr int kArtScale = 2;

SpritePtr GroundSquare();
SpritePtr BlockSquare();
// A glowing frame a little larger than a square.
SpritePtr HighLight();
SpritePtr Tile(int colour);
SpritePtr HintTile(int colour);
SpritePtr TileShadow();
SpritePtr Confetti();
SpritePtr StoreTray(int w, int h);
SpritePtr Bar(int w, int h);
SpritePtr HomeGlyph(int size);
SpritePtr HintGlyph(int size);

// The hub button's picture: a board with three shapes, one still on its way in.
Image Avatar(int size);

}  // namespace Velmora::Jigsaw::Art
