#include "games/kit/look/KitArt.h"

#include "platform/painter.h"
#include "platform/sprites.h"

namespace Velmora::Kit::Art {

SpritePtr Hand() {
    static constexpr int size = 220;
    static constexpr Vec2 tip{34, 26};
    return Sprites::Paint(
        "kit/hand", size, size,
        [](Painter& p) {
            // A soft shadow down and to the right, then the hand over it.
            p.Hand({tip.x + 6, tip.y + 8}, size * 0.86f, Color(0, 0, 0, 0.3f), Color(0, 0, 0, 0));
            p.Hand(tip, size * 0.86f, Color::Hex(0xFFE0C2), Color::Hex(0x3A2A20));
        },
        static_cast<float>(size), {tip.x / size, 1.f - tip.y / size});
}

}  // namespace Velmora::Kit::Art
