#pragma once
// The game's pictures, drawn in code and cached: the board and its squares, the tiles in the
// palette's colours with their shadow, highlight and landing preview, the shards of the break
// effect and the hub's avatar.
#include "platform/painter.h"
#include "platform/render.h"

namespace Velmora::BlockFit::Art {

inline constexpr int kTilePixels = 91;  // one square at scale 1: tiles take their native size

SpritePtr Background();
SpritePtr BoardFrame(int size);
SpritePtr Square();
// A raised tile in the palette colour `color`.
SpritePtr Tile(int color);
Color TileColor(int color);
int TileColorCount();
SpritePtr TileShadow();
SpritePtr TileHighlight();
SpritePtr Preview();
SpritePtr Shard();

// The hub button's picture: a corner of the board with a few coloured blocks.
Image Avatar(int size);

}  // namespace Velmora::BlockFit::Art
