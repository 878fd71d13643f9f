// The house rules for controls, checked on every screen of the game at a 9:16 phone and a taller
// one: each button a player can press is at least 120 x 120 canvas units, keeps 60 units clear of
// the screen's edges and stays out of the banner's strip at the bottom.
#include <algorithm>
#include <functional>
#include <string>

#include "games/unblock/Unblock_Popups.h"
#include "tests/games/unblock/SceneFixture.h"

namespace Velmora::Unblock::Testing {
namespace {

constexpr float kEdge = 60, kBannerStrip = 170, kMinButton = 120;

::testing::AssertionResult ButtonsKeepTheHouseRules() {
    const Vec2 canvas = Canvas::Size();
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    bool failed = false;
    for (Button* b : FindObjectsOfType<Button>()) {
        if (!b->gameObject->activeInHierarchy()) continue;
        const Transform& t = b->transform();
        const RectF r = t.rect();
        const Vec2 a = t.TransformPoint({r.x, r.y}), c = t.TransformPoint({r.x + r.w, r.y + r.h});
        const float left = std::min(a.x, c.x), right = std::max(a.x, c.x);
        const float low = std::min(a.y, c.y), high = std::max(a.y, c.y);
        std::string why;
        if (right - left < kMinButton - 0.5f || high - low < kMinButton - 0.5f)
            why = "smaller than 120 x 120";
        if (left < -canvas.x / 2 + kEdge - 0.5f || right > canvas.x / 2 - kEdge + 0.5f ||
            high > canvas.y / 2 - kEdge + 0.5f)
            why = "closer than 60 to the edge";
        if (low < -canvas.y / 2 + kBannerStrip - 0.5f) why = "in the banner's strip";
        if (why.empty()) continue;
        if (!failed) result = ::testing::AssertionFailure();
        failed = true;
        result << "\n  " << b->gameObject->name << " (" << left << ".." << right << ", " << low << ".."
               << high << " on a canvas of " << canvas.x << " x " << canvas.y << "): " << why;
    }
    return result;
}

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
