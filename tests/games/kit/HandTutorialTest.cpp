/*
 * Runs the tutorial hand frame by frame in a test engine and checks where it stands, then checks
 * the kit's drawn art. The hand tests share one order: make the hand, place it with SetFrom, give
 * it a goal with SetTarget, let frames pass, then read its position. The step arithmetic is tested
 * on its own without an engine. The art tests look at accent colours and at icon pixels painted
 * into a small image.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "games/kit/HandTutorial.h"
#include "games/kit/look/KitArt.h"
#include "tests/platform/engine_fixture.h"

namespace Velmora {
namespace {

using Testing::EngineTest;

class HandTest : public EngineTest {
  protected:
    // Speed is in units per second, so at 60 frames per second a speed of 3 moves the hand 0.05 a
    // frame.
    CN_HandTutorial* MakeHand(float speed) {
        GameObject* o = GameObject::Create("Hand");
        auto* hand = o->AddComponent<CN_HandTutorial>();
        hand->speed = speed;
        return hand;
    }
    static Vec3 At(const Component* c) { return c->gameObject->transform.position(); }
};

// The distance is measured in x and y alone: from (0, 0) to (3, 4) it is 5, so a reach of 1 gives
// (0.6, 0.8). With the hand already on the target that distance is 0, and the step must not divide
// by it.
TEST(HandStep, MovesAtMostTheReachAndNeverOvershoots) {
    struct Case {
        Vec3 at, target;
        float reach;
        Vec3 expected;
    } cases[] = {
        {{0, 0, 5}, {3, 4, 0}, 1, {0.6f, 0.8f, 5}},  // a fifth of the way, z kept
        {{0, 0, 0}, {1, 0, 0}, 2, {1, 0, 0}},        // within reach: lands on the target
        {{2, 2, 1}, {2, 2, 0}, 1, {2, 2, 1}},        // already there
        {{0, 0, 0}, {0, -3, 0}, 0, {0, 0, 0}},       // no time passed
    };
    for (const Case& c : cases) {
        Vec3 got = Kit::StepToward(c.at, c.target, c.reach);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f);
        // z is compared exactly because it must be carried over, not computed.
        EXPECT_EQ(got.z, c.expected.z);
    }
}

TEST_F(HandTest, SetFromPlacesTheHandAndHoldsItThere) {
    CN_HandTutorial* hand = MakeHand(4);
    hand->SetFrom({1, 2, 0});
    Frames(10);
    EXPECT_EQ(hand->from, (Vec3{1, 2, 0}));
    EXPECT_EQ(hand->target, (Vec3{1, 2, 0}));
    EXPECT_NEAR(At(hand).x, 1, 1e-5f);
    EXPECT_NEAR(At(hand).y, 2, 1e-5f);
}

TEST_F(HandTest, SetTargetSlidesFromThePreviousTargetAndJumpsBackOnArrival) {
    CN_HandTutorial* hand = MakeHand(3);  // 0.05 units per frame at 60 frames per second
    hand->SetFrom({0, 0, 0});
    hand->SetTarget({1, 0, 0});
    EXPECT_EQ(hand->from, (Vec3{0, 0, 0}));
    // Ten frames of 0.05 make 0.5, half of the way.
    Frames(10);
    EXPECT_NEAR(At(hand).x, 0.5f, 1e-4f);
    // The frame that comes within 0.05 of the target puts the hand back at the start.
    float furthest = 0, previous = At(hand).x;
    // The hand reaches about 0.95, jumps to 0 and needs nearly 20 more frames for a second jump,
    // so the 20 frames watched here hold exactly one.
    int jumps = 0;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        furthest = std::max(furthest, At(hand).x);
        if (At(hand).x < previous) {
            ++jumps;
            EXPECT_EQ(At(hand).x, 0);
        }
        previous = At(hand).x;
    }
    EXPECT_LT(furthest, 0.96f);
    EXPECT_GT(furthest, 0.9f);
    EXPECT_EQ(jumps, 1);

    // The next step starts where the last one was heading.
    hand->SetTarget({1, 2, 0});
    // The old target becomes the new start even though the hand was somewhere along its loop when
    // the call came.
    EXPECT_EQ(hand->from, (Vec3{1, 0, 0}));
    EXPECT_NEAR(At(hand).x, 1, 1e-5f);
    EXPECT_NEAR(At(hand).y, 0, 1e-5f);
    // Four frames of 0.05 give 0.2 along y.
    Frames(4);
    EXPECT_NEAR(At(hand).y, 0.2f, 1e-4f);
}

TEST_F(HandTest, AnInactiveHandStaysPut) {
    CN_HandTutorial* hand = MakeHand(3);
    hand->SetFrom({0, 0, 0});
    hand->SetTarget({1, 0, 0});
    hand->gameObject->SetActive(false);
    Frames(5);
    EXPECT_EQ(At(hand).x, 0);
}

TEST_F(HandTest, LoopedHandsRestartOrSwingBackWithoutEnd) {
    GameObject* slide = GameObject::Create("Slide");
    GameObject* nudge = GameObject::Create("Nudge");
    Kit::LoopHand(slide->transform, {0, 0, 0}, {1, 0, 0}, 1);
    Kit::LoopHandLocal(nudge->transform, {0, 0, 0}, {0, 1, 0}, 1, Kit::HandLoop::Yoyo);
    Frames(90);  // 1.5 s: the slide is half-way through its second run, the nudge on its way back
    EXPECT_NEAR(slide->transform.position().x, 0.5f, 0.05f);
    EXPECT_NEAR(nudge->transform.localPosition().y, 0.5f, 0.05f);
    // Five more seconds make 6.5 runs, so the slide is again half-way.
    Frames(300);
    EXPECT_NEAR(slide->transform.position().x, 0.5f, 0.05f);
}

// The pivot is the point that a position places, so with it on the fingertip a hand sent to a
// target touches it with the finger.
TEST(KitArt, TheHandsPivotIsItsFingertip) {
    SpritePtr hand = Kit::Art::Hand();
    ASSERT_TRUE(hand);
    EXPECT_LT(hand->pivot.x, 0.3f);
    EXPECT_GT(hand->pivot.y, 0.8f);
}

}  // namespace
}  // namespace Velmora

namespace Velmora {
namespace {

TEST(KitArt, EveryGameHasItsOwnAccentAndOthersANeutralOne) {
    std::set<std::string> seen;
    for (const char* game : {"tumbleway", "ordering", "unblock", "tilemaster", "jigsaw", "sortball",
                             "birdsort", "onestroke", "numberconnect", "blockpuzzle"}) {
        const Color c = Kit::GameAccent(game);
        // An unknown name yields the neutral colour, so a game missing from the accents fails
        // here.
        EXPECT_NE(c, Kit::GameAccent("no such game")) << game;
        EXPECT_TRUE(seen.insert(std::to_string(c.r) + std::to_string(c.g) + std::to_string(c.b)).second)
            << game;
    }
}

TEST(KitArt, EveryIconPaintsSomethingInsideItsSquare) {
    using Kit::Art::Icon;
    // Replay bounds the loop, so an icon declared after it would not be drawn here.
    for (int i = 0; i <= static_cast<int>(Icon::Replay); ++i) {
        Painter p(64, 64);
        Kit::Art::DrawIcon(p, static_cast<Icon>(i), {32, 32}, 64, Color::White());
        int ink = 0, edge = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // Pixels of half opacity or less, such as soft edges, do not count as ink.
                const bool inked = UnpackRgba8(p.image().At(x, y)).a > 128;
                ink += inked;
                edge += inked && (x == 0 || y == 0 || x == 63 || y == 63);
            }
        EXPECT_GT(ink, 64 * 64 / 25) << "icon " << i;  // a visible shape, not a speck
        EXPECT_EQ(edge, 0) << "icon " << i;            // nothing cut off at the border
    }
}

}  // namespace
}  // namespace Velmora
