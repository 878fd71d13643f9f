#pragma once
// The pointing hand that shows a gesture: one per-frame slide shared by every game's tutorial,
// the hint hand CN_HandTutorial built on it, and the endlessly looping hand tweens.
#include "platform/ease.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/tween.h"

namespace Velmora {

namespace Kit {

// Where a hand at `at` is after moving straight toward `target` by at most `reach`; z stays.
Vec3 StepToward(Vec3 at, Vec3 target, float reach);

// One frame of a drag hint: the hand moves toward `target` by at most speed x frame time, and once
// it is closer than `arrival` (in x and y) it jumps back to `from`, so the gesture repeats.
void SlideHand(Transform& hand, Vec3 from, Vec3 target, float speed, float arrival);

// The hand tween that repeats without end. Restart: from `from` to `to`, then back at `from` at
// once (a tap-and-slide gesture). Yoyo: there and back, easing in and out (a pointing nudge).
enum class HandLoop { Restart, Yoyo };
// World positions.
TweenPtr LoopHand(Transform& hand, Vec3 from, Vec3 to, float seconds, HandLoop loop = HandLoop::Restart);
// Positions in the hand's parent.
TweenPtr LoopHandLocal(Transform& hand, Vec3 from, Vec3 to, float seconds, HandLoop loop = HandLoop::Yoyo);

}  // namespace Kit

// The hint hand: slides again and again from the last point reached to the next one.
class CN_HandTutorial : public Component {
  public:
    Vec3 from{}, target{};
    float speed = 4.f;  // world units per second
    static constexpr float kArrival = 0.05f;

    // from = target = the point; the hand is placed there.
    void SetFrom(Vec3 point);
    // from = the previous target, the hand is placed there, target = the point.
    void SetTarget(Vec3 point);
    void Update() override;
};

}  // namespace Velmora
