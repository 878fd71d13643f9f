// No screen, no sound card: SDL's software renderer drawing into a surface, a fixed time step,
// pointer input from scripts (tests, the robot player).
#include <SDL.h>

#include <cstdlib>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/time.h"

namespace Velmora {
namespace {

class HeadlessBackend : public Backend {
  public:
    // The renderer draws into the surface, so it has to go first.
    ~HeadlessBackend() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool Init(const EngineConfig& config) override {
        // The last argument 0 keeps a driver already chosen in the environment. Both must be set
        // before SDL starts its subsystems.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Failure is only logged, because the software renderer needs a surface in memory and no
        // video device.
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            Log::Debug(std::string("SDL video: ") + SDL_GetError());
        surface_ =
            SDL_CreateRGBSurfaceWithFormat(0, config.width, config.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface_) {
            Log::Error(std::string("Error: headless surface: ") + SDL_GetError());
            return false;
        }
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) {
            Log::Error(std::string("Error: software renderer: ") + SDL_GetError());
            return false;
        }
        Screen::width = config.width;
        Screen::height = config.height;
        Screen::dpiScale = 1;
        return true;
    }
    SDL_Renderer* renderer() override { return renderer_; }
    // Events are drained and dropped, so SDL's queue does not fill up and real input cannot
    // disturb a scripted run.
    void PollEvents() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }
    // Drawing already lands in the surface, so there is nothing to show.
    void Present() override {}
    // Each frame advances by the same step whatever the real time spent, so game time does not
    // depend on machine speed.
    double FrameDelta() override { return Time::fixedStep; }
    bool headless() const override { return true; }

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend() {
    return std::make_unique<HeadlessBackend>();
}

}  // namespace Velmora
