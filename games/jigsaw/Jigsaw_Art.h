#pragma once
// Jigsaw's pictures, drawn in code and cached: the board's ground and block squares and their
// highlight, the shapes' tiles (one colour per shape, a gold hint look), the tile shadow,
// confetti, the store's tray, the header glyphs and the hub avatar.
#include "platform/painter.h"
#include "platform/render.h"

namespace Velmora::Jigsaw::Art {

// Square and tile pictures are this many pixels a side; the board's pitch is 83 units.
inline constexpr int kSquarePixels = 80;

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
