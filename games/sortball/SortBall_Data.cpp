/*
 * Builds the shipped skin asset and finds its entries by name. Shipped paints each skin's balls,
 * tubes, background and icons on first use, and later calls return that same object. The three
 * lookups share FindByName, so an unknown stored name still gives a usable skin.
 */
#include "games/sortball/SortBall_Data.h"

#include "games/sortball/SortBall_Art.h"
#include "games/sortball/rules/SortBall_Limits.h"

namespace Velmora::SortBall {
namespace {

// The returned pointer points into the list, so it must not be kept across a change to that list.
template <class T>
const T* FindByName(const std::vector<T>& list, const std::string& name) {
    if (list.empty()) return nullptr;
    for (const T& entry : list)
        if (entry.skinName == name) return &entry;
    return &list.front();
}

}  // namespace

SpritePtr SortBall_Data::Ball::GetSkinBallByID(int id) const {
    if (id < 0 || id >= static_cast<int>(balls.size())) return nullptr;
    return balls[static_cast<size_t>(id)];
}

const SortBall_Data::Ball* SortBall_Data::GetSkinBall(const std::string& name) const {
    return FindByName(listBalls, name);
}
const SortBall_Data::Tube* SortBall_Data::GetSkinTube(const std::string& name) const {
    return FindByName(listTubes, name);
}
const SortBall_Data::Background* SortBall_Data::GetBackground(const std::string& name) const {
    return FindByName(backgrounds, name);
}

const std::vector<std::string>& SkinNames() {
    static const std::vector<std::string> names{"Default", "Candy", "Gem", "Neon", "Planet"};
    return names;
}

SortBall_Data& SortBall_Data::Shipped() {
    static SortBall_Data data = [] {
        SortBall_Data d;
        const auto& names = SkinNames();
        // The index s picks the picture and names[s] the label, so reordering SkinNames ties names
        // to other art.
        for (int s = 0; s < static_cast<int>(names.size()); ++s) {
            Ball ball;
            ball.skinName = names[s];
            ball.IconStoreOn = Art::BallIcon(s, true);
            ball.IconStoreOff = Art::BallIcon(s, false);
            // Pushed in colour order from 0, so colour 3 sits at balls[3], where
            // GetSkinBallByID(3) reads it.
            for (int c = 0; c < kSkinColourCount; ++c) ball.balls.push_back(Art::BallSprite(s, c));
            d.listBalls.push_back(std::move(ball));
            d.listTubes.push_back({names[s], Art::TubeBack(s), Art::TubeFront(s)});
            d.backgrounds.push_back({names[s], Art::BackgroundSprite(s), Art::BackgroundIcon(s, true),
                                     Art::BackgroundIcon(s, false)});
        }
        d.btnCurrentSprite = Art::LevelFace("current");
        d.btnPassedSprite = Art::LevelFace("passed");
        d.btnLockedSprite = Art::LevelFace("locked");
        // Balls and backgrounds share one frame picture per state.
        d.roundBallCurrent = d.roundBgCurrent = Art::RoundFrame("current");
        d.roundBallLock = d.roundBgLock = Art::RoundFrame("lock");
        d.roundBallUnlock = d.roundBgUnlock = Art::RoundFrame("unlock");
        return d;
    }();
    return data;
}

}  // namespace Velmora::SortBall
