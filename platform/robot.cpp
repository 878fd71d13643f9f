/*
 * Plays finger gestures by feeding pointer events to Input and running a frame after the press,
 * after each step of a slide and after the release, so the game sees them one at a time. World and
 * UI positions are first turned into screen pixels, the unit all gestures work in. Perform plays a
 * Gesture held as data, and the NextMove builders package such gestures for whoever performs them
 * later. Waiting is also done by running frames, so game time moves on during every wait.
 */
#include "platform/robot.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/render.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "platform/world.h"

namespace Velmora::Robot {

namespace {
// With a backend the frame takes its own step (headless: fixed); tests without one step by hand.
void OneFrame() {
    if (Engine::backend()) {
        Engine::Frame();
    } else {
        Engine::Step(Time::fixedStep);
    }
}
void Frames(int n) {
    for (int i = 0; i < n; ++i) OneFrame();
}
// A full-screen advert or form holds the pointer while it is up; a finger waits for it to go (an
// advert that closes itself), and after a while presses anyway (its own buttons take the press).
void WaitForFreePointer() {
    WaitFor([] { return !Input::PointerCaptured(); }, 20);
}
}  // namespace

// Without a main camera the world point comes back unchanged, so its units are then taken as
// pixels.
Vec2 ScreenOfWorld(Vec2 world) {
    if (!Camera::main) return world;
    return Camera::main->WorldToScreenPoint({world.x, world.y, 0});
}

Vec2 ScreenOfUI(const Transform& rect) {
    return UI::ScreenCenter(rect);
}

// Move comes before Down so the pointer is already at the point when the press arrives. Down and
// Up are split by a frame; fed together, both would reach the game within one step.
void Tap(Vec2 screen, int settleFrames) {
    WaitForFreePointer();
    Input::Feed({PointerAction::Move, screen});
    Input::Feed({PointerAction::Down, screen});
    OneFrame();
    Input::Feed({PointerAction::Up, screen});
    OneFrame();
    Frames(settleFrames);
}

void TapWorld(Vec2 world, int settleFrames) {
    Tap(ScreenOfWorld(world), settleFrames);
}

// True means the tap was made, not that the element reacted to it.
bool TapUI(const GameObject* object, int settleFrames) {
    if (!object || !object->activeInHierarchy()) return false;
    Tap(ScreenOfUI(object->transform), settleFrames);
    return true;
}

void Drag(Vec2 from, Vec2 to, int steps, int settleFrames, int holdFrames) {
    // Keeps the division below from dividing by zero; zero or negative steps become one jump to
    // the end.
    if (steps < 1) steps = 1;
    WaitForFreePointer();
    Input::Feed({PointerAction::Move, from});
    Input::Feed({PointerAction::Down, from});
    OneFrame();
    // Starts at 1 because the press already covered `from`, and ends at t = 1, which is `to`. From
    // x = 0 to x = 80 in 8 steps the moves land on 10, 20 and so on up to 80.
    for (int i = 1; i <= steps; ++i) {
        float t = float(i) / float(steps);
        Input::Feed({PointerAction::Move, from + (to - from) * t});
        OneFrame();
    }
    // No events are fed here, so the pointer rests at `to` while the game runs on.
    for (int i = 0; i < holdFrames; ++i) OneFrame();
    Input::Feed({PointerAction::Up, to});
    OneFrame();
    Frames(settleFrames);
}

void DragThrough(const std::vector<Vec2>& points, float stepPixels, int settleFrames) {
    if (points.empty()) return;
    if (stepPixels <= 0) stepPixels = 12;
    WaitForFreePointer();
    Input::Feed({PointerAction::Move, points.front()});
    Input::Feed({PointerAction::Down, points.front()});
    OneFrame();
    for (size_t k = 1; k < points.size(); ++k) {
        const Vec2 from = points[k - 1], to = points[k];
        // Rounded up so that no step exceeds stepPixels: a leg of 100 pixels at 12 gives 9 steps
        // of about 11.1. Two equal points give a distance of 0, which max turns into one frame on
        // the spot.
        const int steps = std::max(1, int(std::ceil(Vec2::Distance(from, to) / stepPixels)));
        for (int i = 1; i <= steps; ++i) {
            Input::Feed({PointerAction::Move, from + (to - from) * (float(i) / float(steps))});
            OneFrame();
        }
    }
    Input::Feed({PointerAction::Up, points.back()});
    OneFrame();
    Frames(settleFrames);
}

void Perform(const Gesture& g) {
    if (g.points.empty()) return;
    // A single point goes through Tap, so steps, stepPixels and holdFrames have no effect on it.
    if (g.points.size() == 1) {
        Tap(g.points.front(), g.settleFrames);
        return;
    }
    Press(g.points.front());
    for (size_t k = 1; k < g.points.size(); ++k) {
        const Vec2 from = g.points[k - 1], to = g.points[k];
        const float stepPixels = g.stepPixels > 0 ? g.stepPixels : 12;
        // A positive g.steps counts for each leg, not for the whole stroke: three points with
        // steps 4 take 8 move frames.
        const int steps =
            g.steps > 0 ? g.steps : std::max(1, int(std::ceil(Vec2::Distance(from, to) / stepPixels)));
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (float(i) / float(steps)));
    }
    Frames(g.holdFrames);
    Release(g.points.back());
    Frames(g.settleFrames);
}

NextMove WaitingFor(std::string why) {
    NextMove move;
    move.why = std::move(why);
    return move;
}

NextMove Playing(std::vector<Gesture> gestures) {
    NextMove move;
    move.state = NextMove::State::Play;
    move.gestures = std::move(gestures);
    return move;
}

// A null or hidden button leaves the gestures empty while the state is still Won. The tap point is
// worked out now, so it fits the layout of this moment.
NextMove Won(const GameObject* next) {
    NextMove move;
    move.state = NextMove::State::Won;
    if (next && next->activeInHierarchy())
        move.gestures.push_back({.kind = "tap", .points = {ScreenOfUI(next->transform)}});
    return move;
}

void DragWorld(Vec2 from, Vec2 to, int steps, int settleFrames) {
    Drag(ScreenOfWorld(from), ScreenOfWorld(to), steps, settleFrames);
}

void Press(Vec2 screen) {
    WaitForFreePointer();
    Input::Feed({PointerAction::Move, screen});
    Input::Feed({PointerAction::Down, screen});
    OneFrame();
}

// Unlike Press, this does not wait for a free pointer: the stroke is already under way, and extra
// frames would stretch it.
void MoveTo(Vec2 screen) {
    Input::Feed({PointerAction::Move, screen});
    OneFrame();
}

void Release(Vec2 screen) {
    Input::Feed({PointerAction::Up, screen});
    OneFrame();
}

bool WaitFor(const std::function<bool()>& done, float seconds) {
    // Unscaled time: a paused game (time scale 0, a popup up) still lets the wait run out.
    const double until = Time::unscaledTime + seconds;
    // The condition is tested before the clock, so one that already holds costs no frame, and one
    // met by the last frame still counts as success.
    while (!done()) {
        if (Time::unscaledTime >= until) return false;
        OneFrame();
    }
    return true;
}

void WaitSeconds(float seconds) {
    // The condition never holds, so the time limit alone ends the wait.
    WaitFor([] { return false; }, seconds);
}

GameObject* FindActive(const std::string& name) {
    std::deque<Transform*> open;
    for (GameObject* root : World::Roots())
        if (root->activeInHierarchy()) open.push_back(&root->transform);
    // Taking from the front and adding children at the back visits the tree level by level, so the
    // match nearest a root wins. Inactive objects are not queued, which skips everything below
    // them too.
    while (!open.empty()) {
        Transform* t = open.front();
        open.pop_front();
        if (t->gameObject->name == name) return t->gameObject;
        for (Transform* child : t->children())
            if (child->gameObject->activeInHierarchy()) open.push_back(child);
    }
    return nullptr;
}

}  // namespace Velmora::Robot
