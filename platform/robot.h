#pragma once
// Pointer gestures for the robot player and for end-to-end tests. Every gesture is fed to Input
// and played out over real frames (Engine::Frame), so it goes through the same input routing,
// physics queries, tweens and screens as a player's finger.
#include <functional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace Velmora {

class Transform;
class GameObject;

namespace Robot {

// Where a world point or a UI element's centre is on the screen, in pixels (origin lower-left).
Vec2 ScreenOfWorld(Vec2 world);
Vec2 ScreenOfUI(const Transform& rect);

// Every gesture first waits (up to 20 s) while a full-screen advert or form holds the pointer.

// Press and release at one point, then let `settleFrames` frames pass.
void Tap(Vec2 screen, int settleFrames = 2);
void TapWorld(Vec2 world, int settleFrames = 2);
// Taps the centre of a UI element (a button). False when it is missing or hidden.
bool TapUI(const GameObject* object, int settleFrames = 2);
// Press at `from`, move to `to` in `steps` frames, hold still there `holdFrames` frames, release.
void Drag(Vec2 from, Vec2 to, int steps = 8, int settleFrames = 2, int holdFrames = 0);
void DragWorld(Vec2 from, Vec2 to, int steps = 8, int settleFrames = 2);
// Press at the first point, slide through the others in order (no leg longer than `stepPixels`
// a frame, so the finger crosses everything on its way) and release on the last.
void DragThrough(const std::vector<Vec2>& screenPoints, float stepPixels = 12, int settleFrames = 2);

// A stroke in parts, one frame each, for gestures that are not a single line: press at a point,
// move the held pointer, release. Press waits for a free pointer like every gesture.
void Press(Vec2 screen);
void MoveTo(Vec2 screen);
void Release(Vec2 screen);

// Runs frames until `done` holds or `seconds` of game time pass. True when it held.
bool WaitFor(const std::function<bool()>& done, float seconds);
void WaitSeconds(float seconds);

// Finds an active object by name anywhere in the loaded scene (breadth-first).
GameObject* FindActive(const std::string& name);

// A gesture as data, in screen pixels: what a finger does next. The robot player performs it with
// Perform; the browser test reads it through the page's query hook and makes it with real touches.
struct Gesture {
    // What a player calls it: "tap", "drag", "flick", "slide"; "close" for a tap that puts away a
    // popup or an advert rather than playing.
    std::string kind = "tap";
    // A tap: one point. Otherwise pressed on the first, moved through the others, released on the last.
    std::vector<Vec2> points;
    int steps = 0;          // frames from one point to the next; 0: as many as stepPixels needs
    float stepPixels = 12;  // with steps 0: the longest move a frame
    int holdFrames = 0;     // held still on the last point before the release
    int settleFrames = 2;   // after the release
};
void Perform(const Gesture& gesture);

// The robot player's next move in the game on screen, worked out from what the scene shows now.
struct NextMove {
    enum class State { Wait, Play, Won };
    State state = State::Wait;
    std::string why;                // what it waits for
    std::vector<Gesture> gestures;  // Play: the move, in order; Won: the tap on Next, if any
};
NextMove WaitingFor(std::string why);
NextMove Playing(std::vector<Gesture> gestures);
// Won, and the win screen's Next button (when it is up) goes on to the next level.
NextMove Won(const GameObject* next);

}  // namespace Robot
}  // namespace Velmora
