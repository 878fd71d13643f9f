// The house rules for controls, checked on every screen of the game at a 9:16 phone and a taller
// one: each button a player can press is at least 120 x 120 canvas units, keeps 60 units clear of
// the screen's edges and stays out of the banner's strip at the bottom.
#include <algorithm>
#include <functional>
#include <string>

#include "games/unblock/Unblock_Popups.h"
#include "tests/games/unblock/SceneFixture.h"
#include "tests/support/button_rules.h"

namespace Velmora::Unblock::Testing {
namespace {

using Velmora::Testing::ButtonsKeepTheHouseRules;

using UnblockLayout = SceneTest;

TEST_F(UnblockLayout, EveryScreensButtonsAreLargeEnoughAndClearOfTheEdgesAndTheBanner) {
    struct Shape {
        int w, h;
    };
    const Shape shapes[] = {{1080, 1920}, {390, 844}};
    const std::pair<const char*, std::function<void(UnBlock_UIController&)>> views[] = {
        {"game", [](UnBlock_UIController&) {}},
        {"level select", [](UnBlock_UIController& u) { u.OpenLevelSelect(); }},
        {"win", [](UnBlock_UIController& u) { u.OpenWinUI(); }},
        {"how to play", [](UnBlock_UIController& u) { u.tutorialPopup->OnShow(); }},
        {"message", [](UnBlock_UIController&) { Unblock_Popup::Show("Unblock", "A message.", [] {}); }},
    };
    for (const Shape& s : shapes)
        for (const auto& [name, open] : views) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(s.w) + "x" + std::to_string(s.h));
            Screen::width = s.w;
            Screen::height = s.h;
            Start(5);
            open(UI());
            Frames(60);
            EXPECT_TRUE(ButtonsKeepTheHouseRules());
            Reset();
            PlayerPrefs::Use(MakeMemoryPreferences());
            RegisterScenes();
        }
}

}  // namespace
}  // namespace Velmora::Unblock::Testing
