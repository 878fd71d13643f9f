// The browser backend: SDL2's emscripten video driver draws into the page's #canvas through
// WebGL, the browser's requestAnimationFrame drives the frames (Engine::Run), and this class adds
// what a phone page needs on top of the desktop backend:
//   - the first touch (or the mouse) is the primary pointer; other fingers are ignored until the
//     first one lifts, and the mouse events a browser synthesizes from touches are never doubled;
//   - the drawing buffer follows the canvas' CSS size times the device pixel ratio, so the game
//     is sharp on high-density screens and fills the page after rotations and URL-bar changes;
//     a device too slow to fill every pixel at 60 frames per second draws at a lower scale;
//   - audio starts on the first gesture: browsers create the audio context suspended and only
//     let a page resume it from inside a touch, click or key event;
//   - vertical sync cannot be turned off: the browser paces the frames, and asking SDL for
//     "no vsync" would switch the main loop to a busy setTimeout(0).
#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/backends/sdl/sdl_keys.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/time.h"

// clang-format off
// Resumes the audio context SDL created (suspended until the player touches the page) from
// inside every gesture. Chrome grants the right to start audio on touchend and pointerup, not on
// touchstart, so all of them are listened to; resuming a running context costs nothing.
EM_JS(void, velmora_web_install_audio_unlock, (), {
    if (Module.velmoraAudioUnlock) return;
    Module.velmoraAudioUnlock = function() {
        var sdl = Module.SDL2;
        var context = sdl && sdl.audioContext;
        if (context && context.state === "suspended") {
            context.resume().catch(function(e) { console.warn("audio: " + e); });
        }
    };
    ["touchstart", "touchend", "pointerdown", "pointerup", "mousedown", "keydown"].forEach(function(type) {
        document.addEventListener(type, Module.velmoraAudioUnlock, { capture: true, passive: true });
    });
    // Coming back to the tab: some browsers suspend the context while it is hidden.
    document.addEventListener("visibilitychange", function() {
        if (!document.hidden) Module.velmoraAudioUnlock();
    });
});
// The page's own frame counter (benchmarks read it): engine frames, not animation frames.
EM_JS(void, velmora_web_count_frame, (), {
    Module.velmoraEngineFrames = (Module.velmoraEngineFrames || 0) + 1;
});
// clang-format on

namespace Velmora {
namespace {

constexpr const char* kCanvas = "#canvas";

class WebBackend : public Backend {
  public:
    ~WebBackend() override {
        SDL_DelEventWatch(WatchVisibility, nullptr);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    bool Init(const EngineConfig& config) override {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // Touches arrive as finger events and are turned into the pointer here; SDL's own
        // touch-to-mouse copies would make every tap a press twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error(std::string("Error: SDL video: ") + SDL_GetError());
            return false;
        }
        // An opaque drawing buffer without depth or stencil: the game draws every pixel itself
        // and sorts sprites by order, and the browser composites an opaque canvas without
        // blending it over the page.
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
        // The page sizes the canvas with CSS (the safe area of the viewport). SDL's window is the
        // drawing buffer itself, in device pixels: FollowCanvas keeps it at the CSS size times the
        // drawing scale. (SDL's own high-DPI mode would fix the buffer at the full pixel ratio.)
        double cssW = 0, cssH = 0;
        emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
        int w = cssW >= 1 ? static_cast<int>(cssW) : config.width;
        int h = cssH >= 1 ? static_cast<int>(cssH) : config.height;
        window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w,
                                   h, SDL_WINDOW_RESIZABLE);
        if (!window_) {
            Log::Error(std::string("Error: window: ") + SDL_GetError());
            return false;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) {
            Log::Error(std::string("WebGL renderer unavailable (") + SDL_GetError() +
                       "); drawing in software");
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer_) {
            Log::Error(std::string("Error: renderer: ") + SDL_GetError());
            return false;
        }
        velmora_web_install_audio_unlock();
        // A hidden tab gets no more frames, so the pause must reach the components from inside
        // the browser's visibilitychange event, not at the next frame (after the return).
        SDL_AddEventWatch(WatchVisibility, nullptr);
        FollowCanvas();
        UpdateSize();
        last_ = SDL_GetPerformanceCounter();
        return true;
    }

    SDL_Renderer* renderer() override { return renderer_; }

    void PollEvents() override {
        FollowCanvas();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                        e.window.event == SDL_WINDOWEVENT_RESIZED)
                        FollowCanvas();
                    break;
                case SDL_FINGERDOWN:
                    if (!fingerDown_ && !mouseDown_) {
                        fingerDown_ = true;
                        finger_ = e.tfinger.fingerId;
                        Vec2 p = FingerToScreen(e.tfinger.x, e.tfinger.y);
                        Input::Feed({PointerAction::Move, p});
                        Input::Feed({PointerAction::Down, p});
                    }
                    break;
                case SDL_FINGERMOTION:
                    if (fingerDown_ && e.tfinger.fingerId == finger_)
                        Input::Feed({PointerAction::Move, FingerToScreen(e.tfinger.x, e.tfinger.y)});
                    break;
                case SDL_FINGERUP:  // also a cancelled touch
                    if (fingerDown_ && e.tfinger.fingerId == finger_) {
                        fingerDown_ = false;
                        Input::Feed({PointerAction::Up, FingerToScreen(e.tfinger.x, e.tfinger.y)});
                    }
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                        !fingerDown_) {
                        mouseDown_ = true;
                        Input::Feed({PointerAction::Down, PointToScreen(e.button.x, e.button.y)});
                    }
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                        mouseDown_) {
                        mouseDown_ = false;
                        Input::Feed({PointerAction::Up, PointToScreen(e.button.x, e.button.y)});
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which != SDL_TOUCH_MOUSEID && !fingerDown_)
                        Input::Feed({PointerAction::Move, PointToScreen(e.motion.x, e.motion.y)});
                    break;
                case SDL_MOUSEWHEEL:
                    Input::FeedWheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY
                                                                                 : e.wheel.preciseY);
                    break;
                case SDL_KEYDOWN:
                    if (e.key.repeat) break;
                    if (Key key = KeyFromSdl(e.key.keysym.sym); key != Key::None) Input::FeedKey(key);
                    break;
                default:
                    break;
            }
        }
    }

    void Present() override {
        SDL_RenderPresent(renderer_);
        velmora_web_count_frame();
    }

    double FrameDelta() override {
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
        last_ = now;
        WatchFrameTime(dt);
        // A hidden tab gets no animation frames; coming back is not a jump of game time.
        if (dt > 0.1) dt = 0.1;
        return dt;
    }

    // The browser paces frames to the display; nothing to wait for and no vsync switch.
    void Pace() override {}
    void SetVSync(bool) override {}

  private:
    static int WatchVisibility(void*, SDL_Event* e) {
        if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_HIDDEN) Engine::SetPaused(true);
        if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_SHOWN) Engine::SetPaused(false);
        if (e->type == SDL_APP_TERMINATING) Engine::SetPaused(true);
        return 1;
    }

    // The canvas' CSS box changes with the viewport (rotation, URL bar, safe area) and its pixel
    // ratio with the zoom; SDL only follows window resize events, and then sizes its window at
    // the CSS size. This keeps the window (the drawing buffer) at the CSS size times the scale.
    void FollowCanvas() {
        double cssW = 0, cssH = 0;
        if (emscripten_get_element_css_size(kCanvas, &cssW, &cssH) != EMSCRIPTEN_RESULT_SUCCESS) return;
        int w = static_cast<int>(cssW), h = static_cast<int>(cssH);
        if (w < 1 || h < 1) return;  // hidden or not laid out yet
        const double ratio = emscripten_get_device_pixel_ratio();
        if (w != cssW_ || h != cssH_ || ratio != ratio_) {
            // A new viewport: try the full pixel ratio again.
            cssW_ = w;
            cssH_ = h;
            ratio_ = ratio > 0 ? ratio : 1;
            scale_ = ratio_;
            samples_.clear();
            lateWindows_ = 0;
        }
        const int wantW = std::max(1, static_cast<int>(w * scale_)),
                  wantH = std::max(1, static_cast<int>(h * scale_));
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        // SDL sets the canvas' buffer to the window's size and tells the renderer (its viewport).
        if (ww != wantW || wh != wantH) SDL_SetWindowSize(window_, wantW, wantH);
        if (wantW != Screen::width || wantH != Screen::height) UpdateSize();
    }

    // Phones (and browsers drawing without a GPU) that cannot fill every device pixel at 60
    // frames per second draw fewer. Frames are judged in windows of 90 (one and a half seconds):
    // a window is late when more than one frame in ten missed the display's refresh (took over
    // 25 ms). After two late windows in a row the scale steps down by half a pixel per CSS pixel,
    // to 1.5 at least; the window after a step is not judged, while the new buffer settles. A
    // scene load's few long frames, or a moment of other work, stay under that. Never while a
    // finger is down, so a drag keeps its scale from start to end.
    void WatchFrameTime(double dt) {
        if (Application::isPaused) return;
        samples_.push_back(dt);
        if (samples_.size() < 90) return;
        const auto late = std::count_if(samples_.begin(), samples_.end(), [](double t) { return t > 0.025; });
        samples_.clear();
        if (settling_) {
            settling_ = false;
            return;
        }
        lateWindows_ = late * 10 > 90 ? lateWindows_ + 1 : 0;
        const double floor = std::min(ratio_, 1.5);
        if (lateWindows_ < 2 || scale_ <= floor || fingerDown_ || mouseDown_) return;
        lateWindows_ = 0;
        settling_ = true;
        scale_ = std::max(floor, scale_ - 0.5);
        Log::Debug("web: " + std::to_string(late) + " of 90 frames were late; drawing at " +
                   std::to_string(scale_).substr(0, 3) + " pixels per CSS pixel");
        FollowCanvas();
    }

    void UpdateSize() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        if (w < 1 || h < 1) return;
        if (w != Screen::width || h != Screen::height) SDL_RenderSetViewport(renderer_, nullptr);
        Screen::width = w;
        Screen::height = h;
        Screen::dpiScale = cssW_ > 0 ? static_cast<float>(w) / cssW_ : 1.f;  // pixels per CSS pixel
    }

    // Finger positions are fractions of the canvas (top-left origin).
    static Vec2 FingerToScreen(float x, float y) {
        return {x * Screen::width, Screen::height - y * Screen::height};
    }
    // SDL scales mouse positions to its window, which is the buffer (top-left origin).
    static Vec2 PointToScreen(int x, int y) {
        return {static_cast<float>(x), static_cast<float>(Screen::height - y)};
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Uint64 last_ = 0;
    bool fingerDown_ = false, mouseDown_ = false;
    int cssW_ = 0, cssH_ = 0;      // the canvas' CSS size the buffer was made for
    double ratio_ = 1;             // the device pixel ratio it was made for
    double scale_ = 1;             // buffer pixels per CSS pixel: the ratio, or less on slow devices
    std::vector<double> samples_;  // recent frame times
    int lateWindows_ = 0;          // late windows in a row
    bool settling_ = false;        // the scale just changed
    SDL_FingerID finger_ = 0;
};

}  // namespace

std::unique_ptr<Backend> MakeWebBackend() {
    return std::make_unique<WebBackend>();
}

}  // namespace Velmora
#endif  // __EMSCRIPTEN__
