#pragma once
// One frame, in this order: input -> physics step (trigger events) -> Start of new components ->
// Update -> delayed routines -> tweens (their completion actions) -> LateUpdate -> deferred
// destroys -> pending scene load -> render. The backend supplies time, events and a renderer.
#include <functional>
#include <memory>
#include <string>

struct SDL_Renderer;

namespace Velmora {

class RenderDevice;

struct EngineConfig {
    bool headless = false;
    int width = 540, height = 960;  // window points (desktop) or frame pixels (headless)
    std::string title = "Velmora";
};

class Backend {
  public:
    virtual ~Backend() = default;
    virtual bool Init(const EngineConfig& config) = 0;
    virtual SDL_Renderer* renderer() = 0;
    // Feeds input, follows the window's size, reports pause/resume and quit.
    virtual void PollEvents() = 0;
    virtual void Present() = 0;
    // Real seconds since the previous frame (headless: the fixed step).
    virtual double FrameDelta() = 0;
    // Paces the frame to the target rate when vsync is off.
    virtual void Pace() {}
    virtual void SetVSync(bool on) { (void)on; }
    virtual bool headless() const { return false; }
};

std::unique_ptr<Backend> MakeSdlBackend();
std::unique_ptr<Backend> MakeHeadlessBackend();
// The browser page (web build only): touch as the primary pointer, canvas at the pixel ratio.
std::unique_ptr<Backend> MakeWebBackend();

struct Engine {
    static bool Start(std::unique_ptr<Backend> backend, const EngineConfig& config);
    static void Shutdown();
    // A whole frame with the backend's time step.
    static void Frame();
    // A whole frame with an explicit real time step (tests run without a backend: no drawing).
    static void Step(float unscaledDelta);
    static void RunFrames(int frames);
    // Runs frames until `done` holds or maxFrames pass; true when it held.
    static bool RunUntil(const std::function<bool()>& done, int maxFrames);
    // Plays until the app quits (the desktop and web main loops).
    static void Run();
    // Saves what the last frame drew.
    static bool SaveScreenshot(const std::string& path);
    static RenderDevice* device();
    static Backend* backend();
    // Work done by the engine itself in the last frame, without drawing (benchmarks).
    static double lastLogicSeconds();
    static void SetPaused(bool paused);
    static inline bool drawEnabled = true;
    // A window leaves a frame undrawn (and unpresented) when it would show exactly what is on
    // screen already; at least one frame a second is drawn anyway. Off headless, so a screenshot
    // always reads a freshly drawn frame.
    static inline bool skipUnchangedFrames = false;
    // The next frame is drawn whatever it shows (the window was uncovered, say).
    static void RequestRedraw();
    // Frames drawn and left undrawn since the start (benchmarks, the idle check).
    static long framesDrawn();
    static long framesSkipped();
};

}  // namespace Velmora
