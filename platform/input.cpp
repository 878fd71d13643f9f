/*
 * Collects pointer, key and wheel input as it is fed and, in BeginFrame, turns it into the state
 * that polling code reads and the callbacks that UI components receive. The Feed functions only
 * store, so nothing takes effect until the next BeginFrame. One shared State links the steps of a
 * press: RoutePress picks the targets, RouteMove and RouteRelease work on them, and the release
 * drops them. Pointer capture hides buttons, touches and wheel from polling, but leaves position,
 * keys and UI routing alone.
 */
#include "platform/input.h"

#include <algorithm>
#include <vector>

#include "platform/object.h"
#include "platform/ui.h"

namespace Velmora {
namespace {
struct State {
    std::deque<PointerEvent> queue;
    std::vector<Key> keyQueue;
    std::vector<Key> keysDown;
    float wheelQueued = 0, wheel = 0;
    bool down = false, held = false, up = false;
    Vec2 position{};
    // UI routing of the current press.
    std::weak_ptr<void> pressedAlive, dragAlive;
    // These raw pointers dangle if an object is destroyed mid-press, so each is paired with an
    // AliveToken that is checked before later events use it.
    GameObject* pressed = nullptr;  // takes down/up/click
    GameObject* dragTarget = nullptr;
    PointerEventData data;
    bool dragging = false;
    std::vector<const void*> captures;  // owners holding the pointer for an overlay
};
State& S() {
    static State s;
    return s;
}

constexpr float kDragThresholdPixelsAtReference = 10.f;  // at 1080 px wide; scaled to the screen

bool Alive(const std::weak_ptr<void>& w) {
    return !w.expired();
}

template <class F>
void Send(GameObject* o, int kind, F&& f) {
    if (!o) return;
    for (Component* c : o->GetComponents<Component>())
        if (c->isActiveAndEnabled() && (c->PointerHandlerMask() & kind)) f(c);
}

// Looks up the press target and the drag target separately, so a button inside a list can take the
// click while the list takes the drag.
void RoutePress(Vec2 pos) {
    State& s = S();
    s.data = PointerEventData{};
    s.data.position = s.data.pressPosition = pos;
    s.pressed = UI::FindHandler(pos, kHandlesClick | kHandlesDownUp);
    s.dragTarget = UI::FindHandler(pos, kHandlesDrag);
    s.pressedAlive = s.pressed ? s.pressed->AliveToken() : std::weak_ptr<void>{};
    s.dragAlive = s.dragTarget ? s.dragTarget->AliveToken() : std::weak_ptr<void>{};
    s.dragging = false;
    s.data.pressed = s.pressed;
    // A list under the finger catches the press even when a button of the list takes it.
    if (s.dragTarget && s.dragTarget != s.pressed)
        if (auto* list = s.dragTarget->GetComponent<ScrollRect>(); list && list->isActiveAndEnabled())
            list->Catch(s.data);
    Send(s.pressed, kHandlesDownUp, [&](Component* c) { c->OnPointerDown(s.data); });
}

void RouteMove(Vec2 pos) {
    State& s = S();
    s.data.delta = pos - s.data.position;
    s.data.position = pos;
    if (!s.dragTarget || !Alive(s.dragAlive)) return;
    float threshold = kDragThresholdPixelsAtReference * static_cast<float>(Screen::width) / 1080.f;
    // Measured from where the press began, so slow moves add up; on a screen 540 pixels wide, 5
    // pixels are enough. Once set, dragging lasts until the release, even if the pointer comes
    // back.
    if (!s.dragging && (pos - s.data.pressPosition).Length() >= threshold) {
        s.dragging = true;
        s.data.dragging = true;
        Send(s.dragTarget, kHandlesDrag, [&](Component* c) { c->OnBeginDrag(s.data); });
    }
    if (s.dragging) Send(s.dragTarget, kHandlesDrag, [&](Component* c) { c->OnDrag(s.data); });
}

void RouteRelease(Vec2 pos) {
    State& s = S();
    s.data.delta = pos - s.data.position;
    s.data.position = pos;
    if (s.dragging && Alive(s.dragAlive))
        Send(s.dragTarget, kHandlesDrag, [&](Component* c) { c->OnEndDrag(s.data); });
    if (s.pressed && Alive(s.pressedAlive)) {
        Send(s.pressed, kHandlesDownUp, [&](Component* c) { c->OnPointerUp(s.data); });
        // A click needs the release over the same element and no drag in between.
        bool sameTarget = UI::FindHandler(pos, kHandlesClick | kHandlesDownUp) == s.pressed;
        // Alive is checked again because an OnPointerUp handler may have destroyed the object.
        if (Alive(s.pressedAlive) && sameTarget && !s.dragging && s.data.eligibleForClick)
            Send(s.pressed, kHandlesClick, [&](Component* c) { c->OnPointerClick(s.data); });
    }
    s.pressed = nullptr;
    s.dragTarget = nullptr;
    s.dragging = false;
}
}  // namespace

bool Input::GetMouseButtonDown(int) {
    return S().down && !PointerCaptured();
}
bool Input::GetMouseButton(int) {
    return S().held && !PointerCaptured();
}
bool Input::GetMouseButtonUp(int) {
    return S().up && !PointerCaptured();
}
Vec2 Input::mousePosition() {
    return S().position;
}
int Input::touchCount() {
    return (S().held || S().up) && !PointerCaptured() ? 1 : 0;
}

// Each owner is listed once: capturing twice needs one release, and the pointer stays captured
// until the last owner lets go.
void Input::SetPointerCapture(const void* owner, bool captured) {
    auto& owners = S().captures;
    auto it = std::find(owners.begin(), owners.end(), owner);
    if (captured && it == owners.end()) owners.push_back(owner);
    if (!captured && it != owners.end()) owners.erase(it);
}
bool Input::PointerCaptured() {
    return !S().captures.empty();
}
bool Input::GetKeyDown(Key key) {
    for (Key k : S().keysDown)
        if (k == key) return true;
    return false;
}
bool Input::IsPointerOverUI() {
    return UI::IsBlocking(S().position);
}

void Input::Feed(const PointerEvent& e) {
    S().queue.push_back(e);
}
void Input::FeedKey(Key key) {
    S().keyQueue.push_back(key);
}
void Input::FeedWheel(float notches) {
    S().wheelQueued += notches;
}
float Input::wheelDelta() {
    return PointerCaptured() ? 0.f : S().wheel;
}
int Input::PendingEvents() {
    return static_cast<int>(S().queue.size());
}

void Input::BeginFrame() {
    State& s = S();
    s.down = s.up = false;
    // The swap makes the keys fed since the last frame current; the clear then drops the previous
    // frame's keys, which the swap left in the queue. A key thus reads as down for one frame.
    s.keysDown.swap(s.keyQueue);
    s.keyQueue.clear();
    s.wheel = s.wheelQueued;
    s.wheelQueued = 0;
    // Moves apply freely; at most one press or release per frame, so every game sees each one.
    while (!s.queue.empty()) {
        PointerEvent e = s.queue.front();
        if (e.action == PointerAction::Down) {
            if (s.held) {  // a second press without a release: release first, keep the press
                // The Down stays queued behind this Up, whose break ends the frame's events, so
                // the Down is handled in the next frame.
                s.queue.push_front({PointerAction::Up, e.position});
                continue;
            }
            s.queue.pop_front();
            s.position = e.position;
            s.down = s.held = true;
            RoutePress(e.position);
            // A Down and an Up fed together still give a press in this frame and a release in the
            // next.
            break;
        }
        if (e.action == PointerAction::Up) {
            s.queue.pop_front();
            s.position = e.position;
            // A stray Up only updates the position and does not end this frame's events.
            if (!s.held) continue;
            s.held = false;
            s.up = true;
            RouteRelease(e.position);
            break;
        }
        s.queue.pop_front();
        s.position = e.position;
        if (s.held) RouteMove(e.position);
    }
}

void Input::Reset() {
    // Also drops captures and queued events, and sends no OnPointerUp or OnEndDrag for a press in
    // progress.
    S() = State{};
}

}  // namespace Velmora
