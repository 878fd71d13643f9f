// The browser backend: SDL2's emscripten video driver draws into the page's #canvas through
// WebGL, the browser's requestAnimationFrame drives the frames (Engine::Run), and this class adds
// what a phone page needs on top of the desktop backend:
//   - the first touch (or the mouse) is the primary pointer; other fingers are ignored until the
//     first one lifts, and the mouse events a browser synthesizes from touches are never doubled;
//   - the drawing buffer follows the canvas' CSS size times the device pixel ratio, so the game
//     is sharp on high-density screens and fills the page after rotations and URL-bar changes;
//   - audio starts on the first gesture: browsers create the audio context suspended and only
//     let a page resume it from inside a touch, click or key event;
//   - vertical sync cannot be turned off: the browser paces the frames, and asking SDL for
//     "no vsync" would switch the main loop to a busy setTimeout(0).
#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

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
        // blending it over the page (a large share of a frame on a software-rendering browser).
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
        // The page sizes the canvas with CSS (the safe area of the viewport); SDL sees that and
        // makes the drawing buffer that size times the pixel ratio.
        double cssW = 0, cssH = 0;
        emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
        int w = cssW >= 1 ? static_cast<int>(cssW) : config.width;
        int h = cssH >= 1 ? static_cast<int>(cssH) : config.height;
        window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            Log::Error(std::string("Error: window: ") + SDL_GetError());
            return false;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) {
            Log::Error(std::string("WebGL renderer unavailable (") + SDL_GetError() + "); drawing in software");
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
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                        UpdateSize();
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
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !fingerDown_) {
                        mouseDown_ = true;
                        Input::Feed({PointerAction::Down, PointToScreen(e.button.x, e.button.y)});
                    }
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                        mouseDown_ = false;
                        Input::Feed({PointerAction::Up, PointToScreen(e.button.x, e.button.y)});
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which != SDL_TOUCH_MOUSEID && !fingerDown_)
                        Input::Feed({PointerAction::Move, PointToScreen(e.motion.x, e.motion.y)});
                    break;
                case SDL_KEYDOWN:
                    if (e.key.repeat) break;
                    switch (e.key.keysym.sym) {
                        case SDLK_ESCAPE: Input::FeedKey(Key::Escape); break;
                        case SDLK_AC_BACK: Input::FeedKey(Key::Back); break;
                        case SDLK_SPACE: Input::FeedKey(Key::Space); break;
                        case SDLK_RETURN: Input::FeedKey(Key::Enter); break;
                        case SDLK_LEFT: Input::FeedKey(Key::Left); break;
                        case SDLK_RIGHT: Input::FeedKey(Key::Right); break;
                        case SDLK_UP: Input::FeedKey(Key::Up); break;
                        case SDLK_DOWN: Input::FeedKey(Key::Down); break;
                        default: break;
                    }
                    break;
                default: break;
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
    // ratio with the zoom. SDL follows window resize events only; this catches the rest.
    void FollowCanvas() {
        double cssW = 0, cssH = 0;
        if (emscripten_get_element_css_size(kCanvas, &cssW, &cssH) != EMSCRIPTEN_RESULT_SUCCESS) return;
        int w = static_cast<int>(cssW), h = static_cast<int>(cssH);
        if (w < 1 || h < 1) return;  // hidden or not laid out yet
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        double ratio = emscripten_get_device_pixel_ratio();
        int pw = 0, ph = 0;
        emscripten_get_canvas_element_size(kCanvas, &pw, &ph);
        const int wantW = static_cast<int>(w * ratio), wantH = static_cast<int>(h * ratio);
        if (w != ww || h != wh) {
            SDL_SetWindowSize(window_, w, h);  // sets the buffer to the new size times the ratio
        } else if (pw != wantW || ph != wantH) {
            emscripten_set_canvas_element_size(kCanvas, wantW, wantH);
            UpdateSize();
        }
    }

    void UpdateSize() {
        int w = 0, h = 0, ww = 0, wh = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        SDL_GetWindowSize(window_, &ww, &wh);
        if (w < 1 || h < 1) return;
        if (w != Screen::width || h != Screen::height) {
            // The renderer draws into the whole new buffer.
            SDL_RenderSetViewport(renderer_, nullptr);
        }
        Screen::width = w;
        Screen::height = h;
        Screen::dpiScale = ww > 0 ? static_cast<float>(w) / ww : 1.f;
    }

    // Finger positions are fractions of the canvas (top-left origin).
    static Vec2 FingerToScreen(float x, float y) {
        return {x * Screen::width, Screen::height - y * Screen::height};
    }
    // Mouse positions are CSS pixels of the canvas (top-left origin).
    static Vec2 PointToScreen(int x, int y) {
        return {x * Screen::dpiScale, Screen::height - y * Screen::dpiScale};
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Uint64 last_ = 0;
    bool fingerDown_ = false, mouseDown_ = false;
    SDL_FingerID finger_ = 0;
};

}  // namespace

std::unique_ptr<Backend> MakeWebBackend() { return std::make_unique<WebBackend>(); }

}  // namespace Velmora
#endif  // __EMSCRIPTEN__
