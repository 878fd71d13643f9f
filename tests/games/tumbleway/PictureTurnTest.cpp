// Turned tiles, one-way arrows and the launcher are pictures turned by quarter turns: they must
// be drawn turned on every renderer, the software one included (headless runs, screenshots).
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/object.h"
#include "platform/render.h"

namespace Velmora::Tumbleway::Testing {
namespace {

TEST(TumblewayPictures, AQuarterTurnedPictureIsDrawnTurnedByTheSoftwareRenderer) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        RenderDevice device(renderer);
        device.Clear(Color::Black());
        // Two pixels: red on the left, blue on the right.
        Sprite sprite;
        sprite.width = 2;
        sprite.height = 1;
        sprite.pixels = {0xff0000ffu, 0xffff0000u};
        // A quarter turn counter-clockwise in the world: the sprite's right end ends up on top.
        // World to screen flips y, so local x goes to screen up and local y to screen left.
        Affine toScreen{0, -16, -16, 0, 32, 32};
        device.SpriteRect(sprite, {-1, -0.5f, 2, 1}, toScreen, Color::White(), false, 1);
        SDL_RenderPresent(renderer);
        auto at = [&](int x, int y) {
            const uint8_t* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            return std::array<int, 3>{p[0], p[1], p[2]};
        };
        EXPECT_EQ(at(28, 20), (std::array<int, 3>{0, 0, 255}));  // top: the blue end
        EXPECT_EQ(at(36, 44), (std::array<int, 3>{255, 0, 0}));  // bottom: the red end
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace Velmora::Tumbleway::Testing
