/*
 * Checks how a pointer's press and current position become a slide, a tap or nothing, in world
 * units. SlideFor decides whether the travel is long enough, GetDragDirection picks the dominant
 * axis, and SideOf turns the result into a board side. With one-unit cells, a release 0.45 away is
 * neither a tap nor a slide.
 */
#include <gtest/gtest.h>

#include "games/tumbleway/rules/DragInput.h"
#include "games/tumbleway/rules/Side.h"

namespace Velmora::Tumbleway {
namespace {

TEST(TumblewayDrag, SlideStartsAtHalfACell) {
    // The press is away from the origin, so only the travel between the two points can give these
    // results.
    const Vec2 press(1.2f, -0.7f);
    struct Case {
        Vec2 travel;
        bool slides;
    } cases[] = {{{0.45f, 0}, false}, {{0, -0.45f}, false}, {{0.5f, 0}, true},
                 {{-0.5f, 0}, true},  {{3, 0}, true},       {{0, 3}, true}};
    for (const Case& c : cases) {
        auto slide = SlideFor(press, press + c.travel);
        EXPECT_EQ(slide.has_value(), c.slides) << c.travel.x << ", " << c.travel.y;
    }
    EXPECT_EQ(SlideFor(press, press + Vec2(3, 0)), DraggedDirection::Right);
    EXPECT_FALSE(
        SlideFor(press, press + Vec2(0.9f, 0), 200).has_value());  // a bigger cell needs a longer drag
}

TEST(TumblewayDrag, EqualDiagonalCountsAsVertical) {
    // Horizontal wins only when it is strictly longer: (1, 1) goes up, while (1.01, 1) goes right.
    // Normalising must not change the answer.
    struct Case {
        Vec2 drag;
        DraggedDirection expected;
    } cases[] = {{{1, 1}, DraggedDirection::Up},        {{-1, 1}, DraggedDirection::Up},
                 {{1, -1}, DraggedDirection::Down},     {{-1, -1}, DraggedDirection::Down},
                 {{1.01f, 1}, DraggedDirection::Right}, {{-1.01f, -1}, DraggedDirection::Left}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetDragDirection(c.drag), c.expected) << c.drag.x << ", " << c.drag.y;
        EXPECT_EQ(GetDragDirection(c.drag.Normalized()), c.expected);
    }
}

TEST(TumblewayDrag, DirectionsMapToBoardSides) {
    EXPECT_EQ(SideOf(DraggedDirection::Left), kLeft);
    EXPECT_EQ(SideOf(DraggedDirection::Up), kUp);
    EXPECT_EQ(SideOf(DraggedDirection::Right), kRight);
    EXPECT_EQ(SideOf(DraggedDirection::Down), kDown);
    // Going from side to direction and back must return the same number for all four sides.
    for (int side = 0; side < 4; ++side) EXPECT_EQ(SideOf(DirectionOfSide(side)), side);
}

TEST(TumblewayDrag, TapIsAReleaseWithinPointFourOfThePress) {
    EXPECT_TRUE(IsTap({0, 0}, {0.39f, 0}));
    // The limit itself is already too far.
    EXPECT_FALSE(IsTap({0, 0}, {0.4f, 0}));
    // Distance is measured along the diagonal: 0.3 on both axes is about 0.42, although neither
    // axis reaches 0.4.
    EXPECT_FALSE(IsTap({0, 0}, {0.3f, 0.3f}));
}

}  // namespace
}  // namespace Velmora::Tumbleway
