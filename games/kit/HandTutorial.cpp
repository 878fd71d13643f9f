/*
 * Moves a pointing hand in two ways: step by step each frame, or by a tween that loops without
 * end. The component's Update passes its two points to SlideHand, which takes one step and starts
 * over on arrival.
 */
#include "games/kit/HandTutorial.h"

#include "platform/time.h"
#include "platform/tweens_on.h"

namespace Velmora {

namespace Kit {

Vec3 StepToward(Vec3 at, Vec3 target, float reach) {
    const Vec2 toTarget{target.x - at.x, target.y - at.y};
    const float distance = toTarget.Length();
    // Also keeps the division below from a zero distance. For a distance of 5 and a reach of 2 the
    // factor is 0.4.
    if (distance <= reach || distance <= 0) return {target.x, target.y, at.z};
    const Vec2 step = toTarget * (reach / distance);
    return {at.x + step.x, at.y + step.y, at.z};
}

void SlideHand(Transform& hand, Vec3 from, Vec3 target, float speed, float arrival) {
    const Vec3 now = hand.position();
    Vec3 next = StepToward(now, target, speed * Time::deltaTime);
    // Tested after the step, so the frame that arrives already shows the hand back at the start.
    if (Vec2::Distance({next.x, next.y}, {target.x, target.y}) < arrival) next = {from.x, from.y, now.z};
    hand.SetPosition(next);
}

namespace {
TweenPtr Loop(TweenPtr tween, HandLoop loop) {
    if (loop == HandLoop::Restart)
        tween->SetLoops(-1, LoopType::Restart).SetEase(Ease::Linear);
    else
        tween->SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    return tween;
}
}  // namespace

TweenPtr LoopHand(Transform& hand, Vec3 from, Vec3 to, float seconds, HandLoop loop) {
    // An earlier loop on this hand would otherwise go on setting its position too.
    Tweens::Kill(&hand);
    hand.SetPosition(from);
    return Loop(Tw::Move(hand, to, seconds), loop);
}

TweenPtr LoopHandLocal(Transform& hand, Vec3 from, Vec3 to, float seconds, HandLoop loop) {
    Tweens::Kill(&hand);
    hand.SetLocalPosition(from);
    return Loop(Tw::LocalMove(hand, to, seconds), loop);
}

}  // namespace Kit

void CN_HandTutorial::SetFrom(Vec3 point) {
    from = target = point;
    transform().SetPosition(point);
}

void CN_HandTutorial::SetTarget(Vec3 point) {
    // Must run before `target` is overwritten, as the old target becomes the new start.
    from = target;
    transform().SetPosition(from);
    target = point;
}

void CN_HandTutorial::Update() {
    Kit::SlideHand(transform(), from, target, speed, kArrival);
}

}  // namespace Velmora
