#pragma once
// The skin data asset: ball skins (one sprite per colour id), tube skins and backgrounds, looked
// up by name, plus the faces of the level buttons and the frames of the store buttons. Ball
// skins, tube skins and backgrounds carry the same names in the same order.
#include <string>
#include <vector>

#include "platform/render.h"

namespace Velmora::SortBall {

class SortBall_Data {
  public:
    struct Ball {
        std::string skinName;
        SpritePtr IconStoreOn, IconStoreOff;
        std::vector<SpritePtr> balls;  // index = colour id
        // Element `id` of `balls`; nullptr outside the list.
        SpritePtr GetSkinBallByID(int id) const;
    };
    struct Tube {
        std::string skinName;
        SpritePtr tube;   // the body, drawn behind the balls (sliced, pivot at the bottom)
        SpritePtr front;  // the glass in front of the balls (same slicing)
    };
    struct Background {
        std::string skinName;
        SpritePtr bg, bgIconOn, bgIconOff;
    };

    std::vector<Ball> listBalls;
    std::vector<Tube> listTubes;
    std::vector<Background> backgrounds;
    SpritePtr btnCurrentSprite, btnPassedSprite, btnLockedSprite;
    SpritePtr roundBallCurrent, roundBallLock, roundBallUnlock;
    SpritePtr roundBgCurrent, roundBgLock, roundBgUnlock;

    // The first entry named `name`; the first entry of the list when none is (nullptr when empty).
    const Ball* GetSkinBall(const std::string& name) const;
    const Tube* GetSkinTube(const std::string& name) const;
    const Background* GetBackground(const std::string& name) const;

    // The shipped skins, painted once and shared by every scene of the run.
    static SortBall_Data& Shipped();
};

// The skin names in store order.
const std::vector<std::string>& SkinNames();

}  // namespace Velmora::SortBall
