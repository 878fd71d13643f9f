// The house rules for controls, checked on the hub and its popups at a 9:16 phone and a taller
// one: each button a player can press is at least 120 x 120 canvas units, keeps 60 units clear of
// the screen's edges and stays out of the banner's strip at the bottom.
#include <algorithm>
#include <functional>
#include <string>

#include "hub/GM_Rate.h"
#include "hub/Popup.h"
#include "hub/app_shell.h"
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
