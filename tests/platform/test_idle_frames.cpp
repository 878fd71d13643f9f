// A window leaves a frame undrawn when it would show what is on screen already.
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/sprites.h"
#include "tests/platform/engine_fixture.h"

using namespace Velmora;
using Velmora::Testing::EngineTest;

namespace {
// Runs the real frame loop on a headless backend. The skip flag is static and would outlive the
// test, so TearDown clears it before shutting the engine down and resetting the world.
struct IdleFrames : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(Engine::Start(MakeHeadlessBackend(), EngineConfig{}));
        Engine::skipUnchangedFrames = true;
    }
    void TearDown() override {
        Engine::skipUnchangedFrames = false;
        Engine::Shutdown();
        EngineTest::TearDown();
    }
    // Frames drawn during n frames of 1/60 s.
    static long DrawnDuring(int n) {
        // The counter keeps running across calls, so only the difference belongs to these n
        // frames.
        const long before = Engine::framesDrawn();
        for (int i = 0; i < n; ++i) Engine::Frame();
        return Engine::framesDrawn() - before;
    }
};
}  // namespace

TEST_F(IdleFrames, AStillScreenIsDrawnOnceASecondAndAnyChangeIsDrawnAtOnce) {
    GameObject* cam = GameObject::Create("Main Camera");
    Camera::main = cam->AddComponent<Camera>();
    GameObject* dot = GameObject::Create("dot");
    auto* sprite = dot->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprites::Paint("idle/dot", 8, 8, [](Painter& p) { p.Clear(Color::White()); });
    // Lets the new scene reach the screen first, so that its initial drawing is not counted
    // against the still period.
    DrawnDuring(2);
    EXPECT_LE(DrawnDuring(30), 1) << "half a second of a still screen";

    dot->transform.SetPosition({0.5f, 0, 0});
    EXPECT_EQ(DrawnDuring(1), 1) << "a moved sprite is drawn in the same frame";
    sprite->color = Color::Hex(0xff0000);
    EXPECT_EQ(DrawnDuring(1), 1) << "so is a new colour";

    const long still = DrawnDuring(180);
    // 180 frames are three seconds, so about three draws are due; one either way allows for where
    // the last draw fell. The lower bound shows that a still screen is refreshed at all.
    EXPECT_GE(still, 2);
    EXPECT_LE(still, 4) << "three seconds still: about one frame a second";
    // Nothing in the scene changes here, so the request alone has to cause the draw.
    Engine::RequestRedraw();
    EXPECT_EQ(DrawnDuring(1), 1);
}
