#include <gtest/gtest.h>

#include "games/kit/look/UIParticles.h"
#include "tests/platform/engine_fixture.h"

namespace Velmora {
namespace {

using UIParticlesTest = Testing::EngineTest;

TEST_F(UIParticlesTest, ABurstFliesForItsLifetimeOnRealTimeAndStopClearsIt) {
    Canvas* canvas = Canvas::Create("Canvas");
    GameObject* o = GameObject::CreateUI("Burst", &canvas->transform());
    auto* burst = o->AddComponent<Kit::UIParticleBurst>();
    burst->lifetime = 1.f;
    EXPECT_FALSE(burst->raycastTarget);  // confetti never takes a press meant for a button
    Frames(1);
    EXPECT_FALSE(burst->isPlaying());
    burst->Play();
    EXPECT_TRUE(burst->isPlaying());
    Time::timeScale = 0;  // a paused game: the win screen's confetti still falls and ends
    Frames(30);
    EXPECT_TRUE(burst->isPlaying());
    Frames(35);
    EXPECT_FALSE(burst->isPlaying());
    Time::timeScale = 1;

    burst->loop = true;
    burst->Play();
    Frames(120);
    EXPECT_TRUE(burst->isPlaying());  // a looping burst keeps throwing
    burst->Stop();
    EXPECT_FALSE(burst->isPlaying());
}

}  // namespace
}  // namespace Velmora
