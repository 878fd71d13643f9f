#pragma once
// Number Connect's pictures, drawn in code once each and kept as sprites: the cells, the board,
// the chain's joints, the button skins (one picture per button and skin), the backgrounds, the
// icons of the screens and the hub's avatar.
#include <string>
#include <vector>

#include "platform/painter.h"
#include "platform/render.h"

namespace Velmora::ChainsNumber::Art {

// Cells are drawn at this many pixels a side and shown one cell unit wide.
inline constexpr int kCellPixels = 120;

// The open cell (light), the given-number cell (accent) and the blocked cell (recessed).
SpritePtr CellSprite();
SpritePtr GivenSprite();
SpritePtr LockedSprite();
// An open cell the chain has written its number into (a warm tint of the open cell).
SpritePtr WrittenSprite();
// The board under the cells, drawn nine-sliced.
SpritePtr BoardSprite();
// A soft round dot: the chain's joints and the finger's end.
SpritePtr Dot();

// The look of one button skin: its face colours and its icon colour.
struct SkinLook {
    std::string name;
    Color top, bottom, icon;
};
const std::vector<SkinLook>& SkinLooks();
// A round button of skin `skin` (index into SkinLooks) carrying icon `icon`: "home", "replay",
// "undo", "hint", "store", "levels", "help".
SpritePtr SkinButton(int skin, const std::string& icon);

// The backgrounds a player can pick, full screen, and their small previews.
struct BackgroundLook {
    std::string name;
    Color top, bottom, deco;
};
const std::vector<BackgroundLook>& BackgroundLooks();
SpritePtr Background(int index);
SpritePtr BackgroundThumb(int index);

// Icons on the screens (white): "video", "lock", "close", "left", "right", "next", "coin", plus the
// button icons above.
SpritePtr Icon(const std::string& name, int size = 96);
// Wide and round plain button faces, a popup panel, the splash veil and a level button face
// ("current", "passed", "locked").
SpritePtr WideButton(const std::string& key, Color colour);
SpritePtr RoundFace(const std::string& key, Color colour, int size = 160);
SpritePtr Panel(int width, int height);
SpritePtr Splash();
SpritePtr LevelFace(const std::string& state);
// A picked frame around a skin preview.
SpritePtr PickFrame(bool picked);
// The how-to-play picture's chain through a 3 x 3 grid (1 2 3 / 6 5 4 / 7 8 9), 546 pixels a side.
SpritePtr TutorialChain();
// The confetti piece.
SpritePtr Confetti();

// The hub's picture of the game: a 3 x 3 grid of cells joined by a chain.
Image Avatar(int size);

}  // namespace Velmora::ChainsNumber::Art
