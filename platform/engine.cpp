/*
 * Runs the frame loop: it advances time, steps the game's systems in a fixed order, draws and
 * presents. Start takes over the backend and builds the render device on it; Frame then polls
 * events, calls Step and presents unless Step left the picture undrawn. Without a backend,
 * RunFrames and RunUntil call Step directly with the fixed time step. The state behind frame
 * skipping is shared by Step, Frame and RequestRedraw.
 */
#include "platform/engine.h"

#include <SDL.h>

#include <chrono>

#include "platform/audio.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/painter.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "platform/world.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Velmora {
namespace {
std::unique_ptr<Backend> theBackend;
std::unique_ptr<RenderDevice> theDevice;
double logicSeconds = 0;
std::uint64_t shownFingerprint = 0;
double shownAt = -1;
// Starts true so that the first frame is drawn whatever its fingerprint.
bool redrawRequested = true;
bool lastFrameSkipped = false;
long drawnCount = 0, skippedCount = 0;
// Longest time an unchanged picture may go without being drawn again.
constexpr double kMaxUndrawnSeconds = 1.0;
bool lastVSync = true;
}  // namespace

// The backend is kept only once Init has succeeded; on failure it is destroyed and the engine
// stays unstarted.
bool Engine::Start(std::unique_ptr<Backend> backend, const EngineConfig& config) {
    if (!backend || !backend->Init(config)) return false;
    theBackend = std::move(backend);
    theDevice = std::make_unique<RenderDevice>(theBackend->renderer());
    lastVSync = Application::vSync;
    Audio::Init();
    return true;
}

void Engine::Shutdown() {
    if (skipUnchangedFrames)
        Log::Debug("frames: " + std::to_string(drawnCount) + " drawn, " + std::to_string(skippedCount) +
                   " left undrawn (unchanged)");
    World::Clear();
    Routines::StopEverything();
    Tweens::KillAll();
    Audio::Shutdown();
    // The device was built on the backend's renderer, so it has to go first.
    theDevice.reset();
    theBackend.reset();
}

RenderDevice* Engine::device() {
    return theDevice.get();
}
Backend* Engine::backend() {
    return theBackend.get();
}
double Engine::lastLogicSeconds() {
    return logicSeconds;
}

void Engine::SetPaused(bool paused) {
    if (Application::isPaused == paused) return;
    // Set before the broadcast, so listeners that read the flag see the new state. Repeated calls
    // with the same value send nothing.
    Application::isPaused = paused;
    World::BroadcastApplicationPause(paused);
}

// The world, then the UI over it, on the camera's background.
static void DrawScene(RenderDevice& device) {
    Camera* cam = Camera::main;
    device.Clear(cam ? cam->backgroundColor : Color::Hex(0x1b2238));
    RenderWorld(device);
    UI::Render(device);
}

// Both clocks move first, so everything in the frame reads the same time. With a time scale of
// 0.5, a delta of 0.02 adds 0.02 to unscaledTime and 0.01 to time.
void Engine::Step(float unscaledDelta) {
    auto t0 = std::chrono::steady_clock::now();
    Time::unscaledDeltaTime = unscaledDelta;
    Time::deltaTime = unscaledDelta * Time::timeScale;
    Time::unscaledTime += unscaledDelta;
    Time::time += Time::deltaTime;
    ++Time::frameCount;

    Input::BeginFrame();
    Physics2D::Step(Time::deltaTime);
    // Pending objects start before the update, and late updates come after tweens so they see this
    // frame's tweened values. Destroyed objects and scene changes wait until the logic is done
    // with the current objects.
    World::StartPending();
    World::UpdateAll();
    Routines::Tick();
    Tweens::Update(Time::deltaTime, Time::unscaledDeltaTime);
    World::LateUpdateAll();
    World::FlushDestroys();
    SceneManager::ProcessPending();
    // Taken before drawing, so it measures logic alone.
    logicSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    lastFrameSkipped = false;
    if (theDevice && drawEnabled) {
        if (skipUnchangedFrames) {
            theDevice->BeginFingerprint();
            // The scene runs once for the fingerprint and again for the picture, so rendering must
            // not change state that alters the second run.
            DrawScene(*theDevice);
            const std::uint64_t fingerprint = theDevice->EndFingerprint();
            // Skips only an unchanged picture with no redraw requested. The same fingerprint is
            // skipped 0.4 s after the last drawn frame but drawn again at 1.0 s; skipping leaves
            // shownAt alone, so the time keeps adding up.
            if (!redrawRequested && fingerprint == shownFingerprint &&
                Time::unscaledTime - shownAt < kMaxUndrawnSeconds) {
                lastFrameSkipped = true;
                ++skippedCount;
                return;
            }
            shownFingerprint = fingerprint;
            shownAt = Time::unscaledTime;
            redrawRequested = false;
        }
        DrawScene(*theDevice);
        theDevice->EndFrame();
        ++drawnCount;
    }
}

void Engine::RequestRedraw() {
    redrawRequested = true;
}
long Engine::framesDrawn() {
    return drawnCount;
}
long Engine::framesSkipped() {
    return skippedCount;
}

void Engine::Frame() {
    if (!theBackend) return;
    // Compared once per frame, so a change made during Step reaches the backend on the next frame.
    if (Application::vSync != lastVSync) {
        lastVSync = Application::vSync;
        theBackend->SetVSync(lastVSync);
    }
    theBackend->PollEvents();
    Step(static_cast<float>(theBackend->FrameDelta()));
    if (!lastFrameSkipped) theBackend->Present();
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames && !Application::quitRequested; ++i) {
        if (theBackend) {
            Frame();
            theBackend->Pace();  // a window shows its frames at the real rate; headless does not wait
        } else {
            Step(Time::fixedStep);
        }
    }
}

// Tests the condition before each frame and once more after the last, so success in the final
// frame counts. It neither paces frames nor stops on a quit request.
bool Engine::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        if (theBackend)
            Frame();
        else
            Step(Time::fixedStep);
    }
    return done();
}

#ifdef __EMSCRIPTEN__
static void WebFrame() {
    Engine::Frame();
}
#endif

// Needs a successful Start, as the desktop loop uses the backend directly.
void Engine::Run() {
#ifdef __EMSCRIPTEN__
    // The 0 leaves the rate to the browser's animation frames; the 1 means this call does not
    // return, so code after Run is not reached on the web.
    emscripten_set_main_loop(WebFrame, 0, 1);
#else
    while (!Application::quitRequested) {
        Frame();
        theBackend->Pace();
    }
#endif
}

bool Engine::SaveScreenshot(const std::string& path) {
    if (!theDevice) return false;
    // What is on screen may be an older present: draw it afresh.
    if (skipUnchangedFrames) DrawScene(*theDevice);
    SDL_Renderer* r = theDevice->sdl();
    int w = theDevice->width(), h = theDevice->height();
    Image img;
    img.width = w;
    img.height = h;
    img.pixels.resize(static_cast<size_t>(w) * h);
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ABGR8888, img.pixels.data(), w * 4) != 0) {
        Log::Error(std::string("Error: screenshot: ") + SDL_GetError());
        return false;
    }
    // In this format alpha is the top byte of each pixel.
    for (auto& p : img.pixels) p |= 0xff000000u;  // opaque frame
    if (!WritePng(img, path)) {
        Log::Error("Error: could not write " + path);
        return false;
    }
    return true;
}

}  // namespace Velmora
