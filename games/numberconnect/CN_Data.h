#pragma once
// The game's data asset: the button skins by name and the background pictures.
#include <string>
#include <vector>

#include "platform/render.h"

namespace Velmora::ChainsNumber {

struct SpriteSkin {
    SpritePtr backBtn, hintBtn, storeBtn, homBtn, replayBtn;
    // The level-select and how-to-play buttons follow the skin too, so no button keeps an old look.
    SpritePtr levelBtn, helpBtn;
};

struct Skin {
    std::string skinName;
    SpriteSkin skin;
};

struct CN_Data {
    std::vector<Skin> skins;
    std::vector<SpritePtr> listBackgrounds;
    std::vector<std::string> backgroundNames;
    SpritePtr boxCanPaint, boxPainted;

    // The shipped asset: the skins "Dark", "Indigo", "Sunset", "Mint" and five backgrounds.
    static const CN_Data& Shipped();
};

}  // namespace Velmora::ChainsNumber
