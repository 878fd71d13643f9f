// The house rules for controls, checked on the hub and its popups at a 9:16 phone and a taller
// one: each button a player can press is at least 120 x 120 canvas units, keeps 60 units clear of
// the screen's edges and stays out of the banner's strip at the bottom.
#include <algorithm>
#include <functional>
#include <string>

#include "hub/ButtonGame.h"
#include "hub/GM_Rate.h"
#include "hub/Popup.h"
#include "hub/app_shell.h"
#include "platform/robot.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "tests/hub/hub_fixture.h"
#include "tests/support/button_rules.h"

using namespace Velmora;
using HubTesting::HubTest;
using Velmora::Testing::ButtonsKeepTheHouseRules;

namespace {

struct HubLayout : HubTest {
    void SetUp() override {
        HubTest::SetUp();
        Shell::RegisterScenes();
        for (const char* name : {"Tumbleway", "Unblock", "Sort Ball"}) {
            SceneRegistry::Register(name, [] { Canvas::Create("Canvas"); });
            DataGW::Game game;
            game.name = name;
            game.levelMax = 100;
            game.keyLevel = std::string(name) + " KEY";
            DataGW::Register(game);
        }
    }
};

}  // namespace

TEST_F(HubLayout, EveryScreensButtonsAreLargeEnoughAndClearOfTheEdgesAndTheBanner) {
    struct Shape {
        int w, h;
    };
    const Shape shapes[] = {{1080, 1920}, {390, 844}};
    const std::pair<const char*, std::function<void(MenuPanel&)>> views[] = {
        {"hub", [](MenuPanel&) {}},
        {"settings", [](MenuPanel& m) { m.Settings(); }},
        {"free coins", [](MenuPanel& m) { m.popup->OnShow(); }},
        {"rate prompt",
         [](MenuPanel&) {
             if (GM_Rate* rate = GM_Rate::CreateFromTemplate(&FindObjectOfType<Canvas>()->transform()))
                 rate->Open();
         }},
    };
    for (const Shape& s : shapes)
        for (const auto& [name, open] : views) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(s.w) + "x" + std::to_string(s.h));
            Screen::width = s.w;
            Screen::height = s.h;
            ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
            Frames(2);
            MenuPanel* menu = FindObjectOfType<MenuPanel>();
            ASSERT_NE(menu, nullptr);
            open(*menu);
            Frames(90);
            EXPECT_TRUE(ButtonsKeepTheHouseRules());
        }
}

namespace {
// A transform's rect in canvas units: bottom and top.
std::pair<float, float> Span(const Transform& t) {
    const RectF r = t.rect();
    const Vec2 a = t.TransformPoint({r.x, r.y}), c = t.TransformPoint({r.x + r.w, r.y + r.h});
    return {std::min(a.y, c.y), std::max(a.y, c.y)};
}
}  // namespace

// However tall the screen, the list of ten games reaches down to the bottom bar (no empty strip
// above it), fades out there without taking presses, and at its end shows the last game clear of
// the fade.
TEST_F(HubLayout, TheGameListReachesTheBottomBarOnEveryScreenShape) {
    for (int i = 0; i < 7; ++i) {
        const std::string name = "More" + std::to_string(i);
        SceneRegistry::Register(name, [] { Canvas::Create("Canvas"); });
        DataGW::Game game;
        game.name = name;
        game.levelMax = 10;
        game.keyLevel = name;
        DataGW::Register(game);
    }
    struct Shape {
        int w, h;
    };
    for (const Shape s : {Shape{390, 844}, Shape{540, 960}, Shape{1080, 2400}, Shape{1200, 1600}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Screen::width = s.w;
        Screen::height = s.h;
        ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
        Frames(150);  // ten pops of 0.15 s have settled
        GameObject* list = Robot::FindActive("GameList");
        GameObject* fade = Robot::FindActive("ListFade");
        ASSERT_TRUE(list && fade);
        float barTop = -1e9f;
        for (const char* b : {"ShareButton", "RateButton", "FreeCoinsButton"})
            barTop = std::max(barTop, Span(Robot::FindActive(b)->transform).second);
        const auto [listBottom, listTop] = Span(list->transform);
        const auto [fadeBottom, fadeTop] = Span(fade->transform);
        EXPECT_NEAR(listBottom, barTop, 1.f) << "the list ends where the bar begins";
        EXPECT_LE(fadeBottom, listBottom);
        EXPECT_GT(fadeTop, listBottom + 60);
        EXPECT_FALSE(fade->GetComponent<UIImage>()->raycastTarget);

        auto* scroll = list->GetComponent<ScrollRect>();
        scroll->SetVerticalNormalizedPosition(0);
        Frames(2);
        float lastBottom = 1e9f;
        for (ButtonGame* b : FindObjectsOfType<ButtonGame>())
            lastBottom = std::min(lastBottom, Span(b->transform()).first);
        EXPECT_GE(lastBottom, fadeTop - 0.5f) << "the last game stands clear of the fade";
        EXPECT_LT(lastBottom, fadeTop + 40) << "and close above it";
    }
}
