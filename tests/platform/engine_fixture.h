#pragma once
// A clean engine for each test: no objects, no routines, no tweens, no pending loads, clocks at 0.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/world.h"

namespace Velmora::Testing {

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        World::Clear();
        Routines::StopEverything();
        Tweens::KillAll();
        SceneManager::Reset();
        Input::Reset();
        Physics2D::Reset();
        Time::timeScale = 1;
        Time::time = Time::unscaledTime = 0;
        Screen::width = 1080;
        Screen::height = 1920;
    }
    static void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) Engine::Step(dt);
    }
};

}  // namespace Velmora::Testing
