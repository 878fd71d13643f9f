// The house rules for controls, checked on every screen of the game at a 9:16 phone and a taller
// one: each button a player can press is at least 120 x 120 canvas units, keeps 60 units clear of
// the screen's edges and stays out of the banner's strip at the bottom.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/games/sortball/SortBallSceneFixture.h"
#include "tests/support/button_rules.h"

namespace Velmora::SortBall::Testing {
namespace {

using Velmora::Testing::ButtonsKeepTheHouseRules;

using SortBallLayoutScene = SortBallScene;

TEST_F(SortBallLayoutScene, EveryScreensButtonsAreLargeEnoughAndClearOfTheEdgesAndTheBanner) {
    WriteLevel(2, MakeBoard(2, {{0, 1}, {1, 0}, {}}));
    struct Shape {
        int w, h;
    };
    const Shape shapes[] = {{1080, 1920}, {390, 844}};
    const std::pair<const char*, std::function<void(SortBall_UIController*)>> views[] = {
        {"game", [](SortBall_UIController*) {}},
        {"level select", [](SortBall_UIController* u) { u->ShowLevelSelected(); }},
        {"ball store", [](SortBall_UIController* u) { u->OpenStoreUI(); }},
        {"background store", [](SortBall_UIController* u) { u->OpenStoreBackgroundUI(); }},
        {"settings", [](SortBall_UIController* u) { u->ShowSettings(); }},
        {"win", [](SortBall_UIController* u) { u->ShowUIWin(); }},
        {"how to play", [](SortBall_UIController* u) { u->ShowTutlv1(); }},
        {"message", [](SortBall_UIController* u) { u->ShowPopup("A message"); }},
    };
    for (const Shape& s : shapes)
        for (const auto& [name, open] : views) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(s.w) + "x" + std::to_string(s.h));
            Screen::width = s.w;
            Screen::height = s.h;
            Open(2);
            open(ui);
            Frames(60);
            EXPECT_TRUE(ButtonsKeepTheHouseRules());
            Reset();
            PlayerPrefs::Use(nullptr);
        }
}

}  // namespace
}  // namespace Velmora::SortBall::Testing
