#include "games/numberconnect/CN_Data.h"

#include "games/numberconnect/CN_Art.h"

namespace Velmora::ChainsNumber {

const CN_Data& CN_Data::Shipped() {
    static const CN_Data data = [] {
        CN_Data d;
        const auto& looks = Art::SkinLooks();
        for (int i = 0; i < static_cast<int>(looks.size()); ++i) {
            Skin s;
            s.skinName = looks[static_cast<size_t>(i)].name;
            s.skin.backBtn = Art::SkinButton(i, "undo");
            s.skin.hintBtn = Art::SkinButton(i, "hint");
            s.skin.storeBtn = Art::SkinButton(i, "store");
            s.skin.homBtn = Art::SkinButton(i, "home");
            s.skin.replayBtn = Art::SkinButton(i, "replay");
            s.skin.levelBtn = Art::SkinButton(i, "levels");
            s.skin.helpBtn = Art::SkinButton(i, "help");
            d.skins.push_back(std::move(s));
        }
        // One place per background; its picture is painted when it is shown (a full-screen
        // picture held here for the whole run would outlive every visit to the game).
        for (int i = 0; i < static_cast<int>(Art::BackgroundLooks().size()); ++i) {
            d.listBackgrounds.push_back(nullptr);
            d.backgroundNames.push_back(Art::BackgroundLooks()[static_cast<size_t>(i)].name);
        }
        d.boxCanPaint = Art::CellSprite();
        d.boxPainted = Art::GivenSprite();
        return d;
    }();
    return data;
}

}  // namespace Velmora::ChainsNumber
