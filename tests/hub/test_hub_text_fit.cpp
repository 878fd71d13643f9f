// The hub's numbers grow with play (2000 Unblock levels, a coin count that only rises) and its
// titles come from the registry: each must stay on one line inside its own box, measured with
// the engine's own font rendering on the software renderer at phone sizes.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "hub/ButtonGame.h"
#include "hub/app_shell.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "tests/hub/hub_fixture.h"

using namespace Velmora;
using HubTesting::HubTest;

namespace {

struct Drawn {
    Vec2 size;  // in canvas units, after any shrinking to fit
    int lines = 0;
};

// How a label comes out on the current screen, in canvas units: the same texture, at the same
// pixel size and wrap width, that the renderer makes for it, shrunk when the label asks for that.
Drawn Draw(RenderDevice& device, const Text& label) {
    const float s = Canvas::ScaleFactor();
    const RectF r = label.transform().rect();
    const int px = std::clamp(static_cast<int>(std::lround(label.fontSize * s)), 4, 400);
    Vec2 oneLine, size;
    device.TextTexture("0", px, label.bold, 0, &oneLine);
    device.TextTexture(label.text, px, label.bold, label.wrap ? std::max(1, static_cast<int>(r.w * s)) : 0,
                       &size);
    Drawn d;
    d.lines = oneLine.y > 0 ? static_cast<int>(std::lround(size.y / oneLine.y)) : 0;
    const float k = static_cast<float>(px) / (label.fontSize * s);
    size = {size.x / (s * k), size.y / (s * k)};
    if (label.bestFit && (size.x > r.w || size.y > r.h) && size.x > 0 && size.y > 0)
        size = size * std::min(r.w / size.x, r.h / size.y);
    d.size = size;
    return d;
}

::testing::AssertionResult FitsOnOneLine(RenderDevice& device, const Text* label) {
    if (!label) return ::testing::AssertionFailure() << "no label";
    const Drawn d = Draw(device, *label);
    const RectF r = label->transform().rect();
    if (d.lines != 1)
        return ::testing::AssertionFailure() << "\"" << label->text << "\" takes " << d.lines << " lines";
    if (d.size.x > r.w + 0.5f || d.size.y > r.h + 0.5f)
        return ::testing::AssertionFailure() << "\"" << label->text << "\" is " << d.size.x << " x "
                                             << d.size.y << ", its box " << r.w << " x " << r.h;
    return ::testing::AssertionSuccess();
}

struct HubTextFit : HubTest {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    void SetUp() override {
        HubTest::SetUp();
        Shell::RegisterScenes();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        HubTest::TearDown();
    }
};

}  // namespace

TEST_F(HubTextFit, LevelTextsTitlesAndCoinsStayOnOneLineInTheirBoxes) {
    ASSERT_NE(renderer, nullptr);
    RenderDevice device(renderer);
    // The longest titles of the collection, and level texts of a player far into a long game.
    struct Entry {
        const char* name;
        int levelMax;
        int reached;
    };
    const Entry entries[] = {{"Unblock", 2000, 1999},
                             {"Number Connect", 2000, 2001},
                             {"Tile Master", 650, 650},
                             {"Block Puzzle", 400, 12}};
    int i = 0;
    for (const Entry& e : entries) {
        const std::string key = "KEY" + std::to_string(++i);
        SceneRegistry::Register(e.name, [] { Canvas::Create("Canvas"); });
        DataGW::Game game;
        game.name = e.name;
        game.levelMax = e.levelMax;
        game.keyLevel = key;
        DataGW::Register(game);
        PlayerPrefs::SetInt(key, e.reached);
    }
    struct Case {
        int width, height, coins;
    };
    const Case cases[] = {{1080, 1920, 100}, {540, 960, 99999}, {390, 844, 123456}, {1080, 2400, 2000000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::width = c.width;
        Screen::height = c.height;
        const int coins = c.coins;
        PlayerPrefs::SetInt(GM_Utils::PLAYER, 1);
        PlayerPrefs::SetInt(GM_Utils::COIN_KEY, coins);
        GM_Utils::Load();
        ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
        Frames(2);
        MenuPanel* menu = FindObjectOfType<MenuPanel>();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->coin->text, std::to_string(coins));
        EXPECT_TRUE(FitsOnOneLine(device, menu->coin));
        const auto buttons = FindObjectsOfType<ButtonGame>();
        ASSERT_EQ(buttons.size(), 4u);
        for (ButtonGame* b : buttons) {
            EXPECT_TRUE(FitsOnOneLine(device, b->nameGame));
            EXPECT_TRUE(FitsOnOneLine(device, b->levelPass));
        }
    }
}
