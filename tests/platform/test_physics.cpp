/*
 * Checks 2D collider queries and trigger messages on objects placed in a running engine fixture.
 * Point and ray queries are asked directly and must see the current transform at once, while
 * trigger messages arrive only as Frames steps the engine. TriggerLog writes those messages down
 * as text, so a test can compare what came and in which order. The tests place or move colliders,
 * step a known number of frames and then read the logs.
 */
#include <string>
#include <vector>

#include "platform/physics.h"
#include "tests/platform/engine_fixture.h"

using namespace Velmora;
using Velmora::Testing::EngineTest;

namespace {
// Notes each message with the name of the other object, in order of arrival. It has to sit on the
// same object as the collider whose messages are wanted.
struct TriggerLog : Component {
    std::vector<std::string> log;
    void OnTriggerEnter2D(Collider2D* o) override { log.push_back("enter:" + o->gameObject->name); }
    void OnTriggerStay2D(Collider2D* o) override { log.push_back("stay:" + o->gameObject->name); }
    void OnTriggerExit2D(Collider2D* o) override { log.push_back("exit:" + o->gameObject->name); }
};

// Builds an object with a box centred on `pos`; `size` is the full width and height, so {1, 1}
// reaches 0.5 each way.
BoxCollider2D* Box(const std::string& name, Vec3 pos, Vec2 size, int layer = 0) {
    GameObject* o = GameObject::Create(name);
    o->layer = layer;
    o->transform.SetPosition(pos);
    auto* c = o->AddComponent<BoxCollider2D>();
    c->SetSize(size);
    return c;
}
}  // namespace

using Physics = EngineTest;

TEST_F(Physics, PointQueryFindsTheColliderUnderAPoint) {
    auto* a = Box("a", {0, 0, 0}, {1, 1});
    auto* b = Box("b", {3, 0, 0}, {1, 1}, 3);
    GameObject* c = GameObject::Create("circle");
    c->transform.SetPosition({0, 3, 0});
    // Scale 2 makes the radius of 0.5 a radius of 1, so the circle reaches y = 4. Unscaled it
    // would end at 3.5 and the query at 3.9 would miss.
    c->transform.localScale = {2, 2, 1};
    c->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, -0.4f}), a);
    EXPECT_EQ(Physics2D::OverlapPoint({0.6f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), b);
    // The mask has one bit per layer; this one admits layer 0 only, and b is on layer 3.
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}, 1u << 0), nullptr) << "layer mask";
    EXPECT_NE(Physics2D::OverlapPoint({0, 3.9f}), nullptr) << "circle radius follows scale";
    // Moving the object moves its collider without a frame in between.
    a->transform().SetPosition({10, 10, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 10}), a);
    // Inactive objects are not found.
    b->gameObject->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
}

TEST_F(Physics, MirroredCollidersKeepTheirSizeAndMirrorTheirOffset) {
    auto* box = Box("mirrored", {5, 0, 0}, {4, 1});
    box->offset = {2, 0};
    // The mirror turns the offset of 2 into -2, so the box is centred on x = 3 and spans 1 to 5.
    // Unmirrored it would span 5 to 9, and the two queries below would swap results.
    box->transform().localScale = {-1, 1, 1};
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), box) << "the box reaches in from the right";
    EXPECT_EQ(Physics2D::OverlapPoint({6, 0}), nullptr);
    GameObject* c = GameObject::Create("mirrored circle");
    c->transform.SetPosition({0, -5, 0});
    c->transform.localScale = {-2, 2, 1};
    c->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    // The radius must use the size of the scale without its sign: 0.5 * 2 = 1, which contains 0.9.
    EXPECT_NE(Physics2D::OverlapPoint({0.9f, -5}), nullptr);
}

TEST_F(Physics, NearestToTheCameraWinsOverlaps) {
    Box("back", {0, 0, 1}, {2, 2});
    // The lowest z is nearest. This box is made second of three, so neither the first nor the last
    // one created can win by accident.
    auto* front = Box("front", {0, 0, -1}, {2, 2});
    Box("middle", {0, 0, 0}, {2, 2});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), front);
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 3u);
}

TEST_F(Physics, RaycastHitsTheFirstColliderAlongTheRay) {
    Box("far", {5, 0, 0}, {1, 1});
    // Created after the far box, so the order of creation cannot give the right answer.
    auto* nearBox = Box("near", {2, 0, 0}, {1, 1});
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, nearBox);
    // The near box spans 1.5 to 2.5, and the distance is measured to where the ray enters it, not
    // to its centre.
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 10));
}

TEST_F(Physics, MovingTriggerSendsEnterStayExitToBothSides) {
    auto* zone = Box("zone", {0, 0, 0}, {2, 2});
    // One trigger in the pair is enough for both objects to be told.
    zone->isTrigger = true;
    auto* zoneLog = zone->gameObject->AddComponent<TriggerLog>();
    auto* mover = Box("mover", {-5, 0, 0}, {0.5f, 0.5f});
    auto* moverLog = mover->gameObject->AddComponent<TriggerLog>();
    Frames(2);
    EXPECT_TRUE(zoneLog->log.empty());
    mover->transform().SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"enter:mover"}));
    EXPECT_EQ(moverLog->log, (std::vector<std::string>{"enter:zone"}));
    Frames(2);
    // The frame of the enter sends no stay; each later frame with the overlap sends one.
    EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"enter:mover", "stay:mover", "stay:mover"}));
    mover->transform().SetPosition({5, 0, 0});
    Frames(1);
    EXPECT_EQ(zoneLog->log.back(), "exit:mover");
    EXPECT_EQ(moverLog->log.back(), "exit:zone");
    Frames(2);
    EXPECT_EQ(zoneLog->log.back(), "exit:mover") << "no stay after exit";
}

TEST_F(Physics, TwoSolidCollidersSendNoTriggerEvents) {
    auto* a = Box("a", {0, 0, 0}, {2, 2});
    auto* log = a->gameObject->AddComponent<TriggerLog>();
    // The boxes overlap by 1.5, so the silence comes from neither being a trigger and not from a
    // miss.
    Box("b", {0.5f, 0, 0}, {2, 2});
    Frames(3);
    EXPECT_TRUE(log->log.empty());
}

TEST_F(Physics, DestroyedColliderLeavesNoDanglingPairs) {
    auto* zone = Box("zone", {0, 0, 0}, {2, 2});
    zone->isTrigger = true;
    auto* log = zone->gameObject->AddComponent<TriggerLog>();
    auto* mover = Box("mover", {0, 0, 0}, {0.5f, 0.5f});
    Frames(1);
    ASSERT_EQ(log->log.size(), 1u);
    GameObject::Destroy(mover->gameObject);
    Frames(1);  // the destroy happens at the end of this frame
    // Counted after the destroy, so the test leaves open whether an exit is sent; it only demands
    // that nothing follows.
    size_t seen = log->log.size();
    Frames(3);  // would crash or keep "staying" if the pair survived its collider
    EXPECT_EQ(log->log.size(), seen);
}

TEST_F(Physics, TriggerPairsFollowRescaledAndJumpingColliders) {
    auto* left = Box("left", {0, 0, 0}, {1, 1});
    left->isTrigger = true;
    auto* leftLog = left->gameObject->AddComponent<TriggerLog>();
    auto* right = Box("right", {3, 0, 0}, {1, 1});
    right->isTrigger = true;
    auto* rightLog = right->gameObject->AddComponent<TriggerLog>();
    auto* mover = Box("mover", {0, 0, 0}, {0.4f, 0.4f});
    Frames(1);
    ASSERT_EQ(leftLog->log, (std::vector<std::string>{"enter:mover"}));
    // Growing rebuilds the collider's shape each frame; the overlap goes on all the while.
    for (int i = 1; i <= 3; ++i) {
        // The box grows from 0.4 to at most 0.64 and stays inside the trigger. Rebuilding its
        // shape must not show up as an exit and a new enter.
        mover->transform().localScale = {1 + 0.2f * i, 1 + 0.2f * i, 1};
        Frames(1);
    }
    EXPECT_EQ(leftLog->log,
              (std::vector<std::string>{"enter:mover", "stay:mover", "stay:mover", "stay:mover"}));
    // One step from inside one trigger to inside the next: out of the first, then into the second.
    auto* moverLog = mover->gameObject->AddComponent<TriggerLog>();
    // The triggers end at 0.5 and begin at 2.5, so the mover is never in both; the exit must still
    // come before the enter.
    mover->transform().SetPosition({3, 0, 0});
    Frames(1);
    EXPECT_EQ(moverLog->log, (std::vector<std::string>{"exit:left", "enter:right"}));
    EXPECT_EQ(rightLog->log, (std::vector<std::string>{"enter:mover"}));
    Frames(1);
    EXPECT_EQ(rightLog->log.back(), "stay:mover");
}
