#pragma once
// The engine's clocks: scaled game time (timeScale 0 pauses games) and unscaled real time.
namespace Velmora {

struct Time {
    static inline float deltaTime = 0;          // scaled seconds of this frame
    static inline float unscaledDeltaTime = 0;  // real seconds of this frame
    static inline float timeScale = 1;
    static inline double time = 0;          // scaled seconds since start
    static inline double unscaledTime = 0;  // real seconds since start
    static inline long frameCount = 0;
    static inline float fixedStep = 1.0f / 60.0f;  // the headless backend's frame time
};

// What the app asks of the device's frame pacing.
struct Application {
    static inline int targetFrameRate = 60;  // <= 0: as fast as possible
    static inline bool vSync = true;
    static inline bool isPaused = false;  // in the background
    static void Quit() { quitRequested = true; }
    static inline bool quitRequested = false;
};

}  // namespace Velmora
