#pragma once
// Tile Master's art, drawn in code once and cached: the 30 tile pictures (the sprite resources
// "TileResources/0" .. "TileResources/29"), the tile face, the tray, the game's buttons and glyphs,
// the panels and the hub avatar.
#include <string>

#include "platform/painter.h"
#include "platform/render.h"

namespace Velmora::Tilemaster::Art {

constexpr int kPictureCount = 30;

// The sprite resource name of a picture kind: "TileResources/12".
std::string PictureResource(int kind);
// The picture of a kind (0..29; any other kind draws as 0, the undealt tile).
SpritePtr TilePicture(int kind);
// Paints picture `kind` into a square of `size` pixels (also for the picture sheet).
void PaintPicture(Painter& p, int kind, float size);
// The picture's name, for the sheet and the tests.
const char* PictureName(int kind);

// The tile's raised face (the background image under the picture).
SpritePtr TileFace();
// The tray: a sunken rounded strip and one slot well.
SpritePtr TrayPanel();
SpritePtr SlotWell();

SpritePtr Background();
SpritePtr Panel(int width, int height);
SpritePtr ButtonFace(const std::string& key, Color color, int width, int height);
// The house icons by the names the screens use: "home", "restart", "skip", "putback", "addslot",
// "video", "coin", "heart", "close", "replay".
SpritePtr Glyph(const std::string& name);
SpritePtr Sparkle();
SpritePtr Pixel();  // a white square for veils and bars
SpritePtr BarBack();
SpritePtr BarFill();

// The hub's button picture: three stacked tiles.
Image Avatar(int size);
// All 30 pictures on tiles in a 6 x 5 grid, with their kind numbers (for checking them by eye).
Image PictureSheet(int cell);

}  // namespace Velmora::Tilemaster::Art
