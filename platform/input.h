#pragma once
// The primary pointer (mouse button or first touch), the keyboard, and the UI pointer routing.
// Screen positions are in pixels with the origin at the lower-left corner, y up.
#include <deque>
#include <string>

#include "platform/math.h"

namespace Velmora {

class GameObject;

struct Screen {
    static inline int width = 540;
    static inline int height = 960;
    static inline float dpiScale = 1;  // drawable pixels per window point
};

enum class PointerAction { Down, Move, Up };
struct PointerEvent {
    PointerAction action;
    Vec2 position;  // screen pixels, origin lower-left
};

enum class Key { None, Escape, Back, Space, Enter, Left, Right, Up, Down, F12 };

struct PointerEventData {
    Vec2 position;       // screen pixels
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the last event
    GameObject* pressed = nullptr;
    bool dragging = false;
    bool eligibleForClick = true;  // false once the press only caught a gliding list
};

struct Input {
    // This frame's state of the primary pointer.
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vec2 mousePosition();
    static int touchCount();
    static bool GetKeyDown(Key key);
    // Whether the pointer is over a UI element that blocks it (asked by board games before
    // they read a press as a move).
    static bool IsPointerOverUI();

    // While any owner holds the pointer (a full-screen ad or the consent form), the primary
    // pointer reads as idle to everything that polls it (no down, held or up, no touches), so the
    // game under the overlay never sees a press; UI clicks still reach the overlay's buttons.
    static void SetPointerCapture(const void* owner, bool captured);
    static bool PointerCaptured();

    // Backends and the robot player feed events; they apply at the start of the next frame.
    static void Feed(const PointerEvent& e);
    static void FeedKey(Key key);
    // Mouse wheel, in notches (positive: away from the user, toward the top of a list).
    static void FeedWheel(float notches);
    // This frame's wheel notches at the pointer's position (0 while an overlay holds the pointer).
    static float wheelDelta();
    static int PendingEvents();

    // Engine: turns this frame's events into state and UI events.
    static void BeginFrame();
    static void Reset();
};

}  // namespace Velmora
