#pragma once
// Ordering's pictures, painted once and cached under "ordering/...": the numbered block's tile,
// the board's backdrop and frame, the confetti and the hub avatar (the rest is the kit's).
#include "platform/painter.h"
#include "platform/render.h"

namespace ORB_Art {

// The block's tile (its number is drawn over it as text): 1 world unit square, for goal row
// `row` of a board `rows` tall, so each row has its own shade of the game's colour.
Velmora::SpritePtr Block(int row, int rows);
// The panel behind the board, authored for a 4 x 4 board: 4.6 units square.
Velmora::SpritePtr Backdrop();
// The frame round the cells (sliced: its corners keep their size at any board size).
Velmora::SpritePtr Frame();
// A small confetti piece (white, tinted by the burst's colours).
Velmora::SpritePtr Confetti();

// The hub's picture of the game: a 3 x 3 board with its blocks in order and the hole last.
Velmora::Image Avatar(int size);

}  // namespace ORB_Art
