// The desktop (and browser) window: SDL2 with a resizable portrait window, mouse and touch as
// the primary pointer, high-DPI aware.
#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/backends/sdl/sdl_keys.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/time.h"

namespace Velmora {
namespace {

class SdlBackend : public Backend {
  public:
    ~SdlBackend() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    bool Init(const EngineConfig& config) override {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // An unchanging screen is not drawn again (an idle hub would keep a core busy otherwise).
        Engine::skipUnchangedFrames = true;
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error(std::string("Error: SDL video: ") + SDL_GetError());
            return false;
        }
        window_ =
            SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             config.width, config.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            Log::Error(std::string("Error: window: ") + SDL_GetError());
            return false;
        }
        Uint32 flags = SDL_RENDERER_ACCELERATED | (Application::vSync ? SDL_RENDERER_PRESENTVSYNC : 0);
        renderer_ = SDL_CreateRenderer(window_, -1, flags);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            Log::Error(std::string("Error: renderer: ") + SDL_GetError());
            return false;
        }
        UpdateSize();
        last_ = SDL_GetPerformanceCounter();
        return true;
    }

    SDL_Renderer* renderer() override { return renderer_; }

    void PollEvents() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    Application::Quit();
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize();
                    if (e.window.event == SDL_WINDOWEVENT_EXPOSED) Engine::RequestRedraw();
                    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                        e.window.event == SDL_WINDOWEVENT_HIDDEN)
                        Engine::SetPaused(true);
                    if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                        Engine::SetPaused(false);
                    break;
                case SDL_APP_WILLENTERBACKGROUND:
                    Engine::SetPaused(true);
                    break;
                case SDL_APP_DIDENTERFOREGROUND:
                    Engine::SetPaused(false);
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT)
                        Input::Feed({PointerAction::Down, ToScreen(e.button.x, e.button.y)});
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT)
                        Input::Feed({PointerAction::Up, ToScreen(e.button.x, e.button.y)});
                    break;
                case SDL_MOUSEMOTION:
                    Input::Feed({PointerAction::Move, ToScreen(e.motion.x, e.motion.y)});
                    break;
                case SDL_MOUSEWHEEL:
                    Input::FeedWheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY
                                                                                 : e.wheel.preciseY);
                    break;
                case SDL_KEYDOWN:
                    if (Key key = KeyFromSdl(e.key.keysym.sym); key != Key::None) Input::FeedKey(key);
                    break;
                default:
                    break;
            }
        }
    }

    void Present() override { SDL_RenderPresent(renderer_); }

    double FrameDelta() override {
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
        last_ = now;
        if (dt > 0.1) dt = 0.1;  // a stall (dragging the window, a breakpoint) is not game time
        return dt;
    }

    void Pace() override {
        // With vsync the present already waits for the display; but a display without real vsync
        // (a virtual X server, some drivers) returns at once, so the limiter always holds the
        // target rate (with vsync and no target: the display's refresh rate).
        int rate = Application::targetFrameRate;
        if (Application::vSync && rate <= 0) rate = RefreshRate();
        if (rate <= 0) return;
        const double budget = 1.0 / rate;
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - last_) / frequency;
        // Sleep what is left (the kernel's sleep is exact to a fraction of a millisecond), then
        // finish the last moment by yielding so the pace does not drift.
        if (budget - spent > 0.0004)
            std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent - 0.0003));
        while (static_cast<double>(SDL_GetPerformanceCounter() - last_) / frequency < budget) SDL_Delay(0);
    }

    int RefreshRate() {
        SDL_DisplayMode mode;
        int display = SDL_GetWindowDisplayIndex(window_);
        if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
            return mode.refresh_rate;
        return 60;
    }

    void SetVSync(bool on) override { SDL_RenderSetVSync(renderer_, on ? 1 : 0); }

  private:
    void UpdateSize() {
        int w = 0, h = 0, ww = 0, wh = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        SDL_GetWindowSize(window_, &ww, &wh);
        Screen::width = w;
        Screen::height = h;
        Screen::dpiScale = ww > 0 ? static_cast<float>(w) / ww : 1.f;
    }
    Vec2 ToScreen(int x, int y) const {
        // Window points (top-left origin) -> drawable pixels (lower-left origin).
        return {x * Screen::dpiScale, Screen::height - y * Screen::dpiScale};
    }
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Uint64 last_ = 0;
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend() {
    return std::make_unique<SdlBackend>();
}

}  // namespace Velmora
