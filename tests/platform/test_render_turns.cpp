// Pictures turned a quarter are drawn turned, in the world and on a canvas: SDL's software
// renderer draws an axis-aligned quad as a plain copy, which cannot turn, so a quarter-turned one
// used to come out unturned and mirrored (a one-way arrow pointing the wrong way).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/sprites.h"
#include "platform/ui.h"
#include "platform/world.h"

namespace Velmora {
namespace {

// Left half red, right half blue.
SpritePtr TwoColours() {
    return Sprites::Paint("test/turns/two", 40, 20, [](Painter& p) {
        p.FillRect({0, 0, 20, 20}, Color::Hex(0xFF0000));
        p.FillRect({20, 0, 20, 20}, Color::Hex(0x0000FF));
    });
}

// The colour drawn at screen pixel (x, y), y from the top.
Rgba8 PixelAt(int x, int y) {
    RenderDevice* device = Engine::device();
    const int w = device->width(), h = device->height();
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    SDL_RenderReadPixels(device->sdl(), nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4);
    return UnpackRgba8(pixels[size_t(y) * size_t(w) + size_t(x)]);
}

class RenderTurns : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        EngineConfig config;
        config.headless = true;
        config.width = 200;
        config.height = 200;
        ASSERT_TRUE(Engine::Start(MakeHeadlessBackend(), config));
        Engine::drawEnabled = true;
    }
    void TearDown() override { Engine::Shutdown(); }
};

TEST_F(RenderTurns, AQuarterTurnedPictureIsTurnedNotMirrored) {
    GameObject* camObj = GameObject::Create("Camera");
    camObj->transform.SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 1;
    Camera::main = cam;
    for (float turn : {90.f, -90.f}) {
        // A world sprite, 0.8 x 0.4 units, turned about the screen normal.
        GameObject* world = GameObject::Create("World");
        auto* sr = world->AddComponent<SpriteRenderer>();
        sr->sprite = TwoColours();
        sr->SetSize({0.8f, 0.4f});
        world->transform.localRotation = turn;
        world->transform.SetPosition({-0.5f, 0, 0});
        // The same picture on a canvas, in a scaled parent.
        Canvas* canvas = Canvas::Create("Canvas", 0);
        GameObject* holder = GameObject::CreateUI("Holder", &canvas->transform());
        holder->transform.localScale = {1.0001f, 1.0001f, 1};
        GameObject* ui = GameObject::CreateUI("Picture", &holder->transform);
        ui->transform.anchoredPosition = {Canvas::Size().x / 4, 0};
        ui->transform.sizeDelta = {Canvas::Size().x * 0.4f, Canvas::Size().x * 0.2f};
        ui->transform.localRotation = turn;
        ui->AddComponent<UIImage>()->sprite = TwoColours();
        Engine::Frame();
        // Turned counter-clockwise the left (red) half lies below, turned clockwise above.
        const bool redBelow = turn > 0;
        for (int x : {50, 150}) {
            const Rgba8 above = PixelAt(x, 100 - 25), below = PixelAt(x, 100 + 25);
            EXPECT_GT(redBelow ? below.r : above.r, 200) << "turn " << turn << " at x " << x;
            EXPECT_GT(redBelow ? above.b : below.b, 200) << "turn " << turn << " at x " << x;
        }
        GameObject::Destroy(world);
        GameObject::Destroy(canvas->gameObject);
        Engine::Frame();
    }
}

}  // namespace
}  // namespace Velmora
