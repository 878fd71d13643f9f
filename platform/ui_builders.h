#pragma once
// The plain UI builders every screen is made of, from the games' kit down to the local ad and
// consent overlays, in one argument order:
//   (parent, name, place, what it shows...)
// where `place` is {size, position, anchor} on the 1080 x 1920 canvas (position from the anchor,
// anchor 0..1 of the parent). They need nothing but the engine; the house art and buttons are
// built on them in games/kit.
#include <optional>
#include <string>

#include "platform/math.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace Velmora::UIBuild {

struct Place {
    Vec2 size;
    Vec2 position{0, 0};
    Vec2 anchor{0.5f, 0.5f};
    // The point of the rect (0..1 of its own size) that `position` puts: its centre unless set.
    Vec2 pivot{0.5f, 0.5f};
    // When set, the rect stretches from `anchor` (its lower-left anchor) to this one, and `size`
    // is added to the stretch (a strip along an edge, a frame a little larger than its parent).
    std::optional<Vec2> anchorMax;

    Place WithPivot(Vec2 p) const {
        Place q = *this;
        q.pivot = p;
        return q;
    }
    Place StretchedTo(Vec2 upperRight) const {
        Place q = *this;
        q.anchorMax = upperRight;
        return q;
    }
};
// The whole of the parent's rect.
inline Place Whole() {
    return Place{{0, 0}, {0, 0}, {0, 0}}.StretchedTo({1, 1});
}

GameObject* Node(Transform* parent, const std::string& name, Place place);
// A node stretched over its parent: a screen or layer that its children are placed in.
GameObject* Layer(Transform* parent, const std::string& name);
// A picture that takes no pointer.
UIImage* Picture(Transform* parent, const std::string& name, Place place, SpritePtr sprite);
Text* Label(Transform* parent, const std::string& name, Place place, const std::string& text, float fontSize,
            bool bold = false, Color color = Color::Hex(0xF4F6FB));
// A label that stays on one line however long its text (a caption, a counter).
Text* Line(Transform* parent, const std::string& name, Place place, const std::string& text, float fontSize,
           bool bold = false, Color color = Color::Hex(0xF4F6FB));
// A picture stretched over a canvas ("Background"), behind what is built on it after; it takes no
// pointer.
UIImage* Backdrop(Transform* canvas, SpritePtr sprite);

}  // namespace Velmora::UIBuild
