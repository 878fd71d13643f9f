// The one win screen frame: the coin total it shows is the wallet's, whatever credits it after it
// opens; its buttons sit in centred rows inside the panel with the way on alone at the bottom; the
// reward line stays centred as its amount changes; a game's own button feel replaces the shell's.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "games/kit/WinScreen.h"
#include "hub/GM_Utils.h"
#include "platform/preferences.h"
#include "tests/platform/engine_fixture.h"

namespace Velmora::Kit {
namespace {

class WinScreenTest : public Testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::Use(MakeMemoryPreferences());
        canvas = &Canvas::Create("Canvas", 0)->transform();
    }
    void TearDown() override {
        UI::SetButtonFeel({});
        EngineTest::TearDown();
    }
    WinScreenParts Build(std::vector<WinButton> buttons) {
        WinScreenLook look;
        look.heading = "WELL DONE!";
        look.accent = Color::Hex(0xFF9F1C);
        look.bodyHeight = kWinStarsHeight;
        look.reward = "+50";
        look.buttons = std::move(buttons);
        return BuildWinScreen(canvas, look);
    }
    static float Left(Button* b) {
        return b->transform().anchoredPosition.x - b->transform().sizeDelta.x / 2;
    }
    static float Right(Button* b) {
        return b->transform().anchoredPosition.x + b->transform().sizeDelta.x / 2;
    }
    static float Y(Button* b) { return b->transform().anchoredPosition.y; }
    Transform* canvas = nullptr;
};

TEST_F(WinScreenTest, TheCoinTotalIsTheWalletFromOpeningToEveryLaterCredit) {
    GM_Utils::COIN = 120;
    WinScreenParts parts = Build({{"Next", "NEXT"}});
    GM_Utils::AddCoin(50);  // the win's credit, after the screen was built
    parts.popup.root->SetActive(true);
    Frames(1);
    EXPECT_EQ(parts.total.value->text, "170");
    GM_Utils::AddCoin(50);  // a double-coins video while it is up
    Frames(1);
    EXPECT_EQ(parts.total.value->text, "220");
    parts.popup.root->SetActive(false);
    GM_Utils::COIN = 7;  // spent elsewhere; the next win opens on the real total
    parts.popup.root->SetActive(true);
    EXPECT_EQ(parts.total.value->text, "7");
}

TEST_F(WinScreenTest, ButtonRowsAreCentredInThePanelWithTheWayOnAloneAtTheBottom) {
    struct Case {
        const char* what;
        std::vector<WinButton> buttons;
    };
    using R = WinButton::Role;
    const Case cases[] = {
        {"next alone", {{"Next", "NEXT"}}},
        {"next and a video", {{"Next", "NEXT"}, {"X2", "x2 COINS", R::Video}}},
        {"replay icon, video, next",
         {{"Next", "Next", R::Go, {}, Art::Icon::Next},
          {"Replay", "", R::Other, {}, Art::Icon::Replay},
          {"Video", "+50", R::Video}}},
        {"home, share, a long video label, replay",
         {{"Home", "", R::Other, {}, Art::Icon::Home},
          {"Replay", "REPLAY"},
          {"Share", "", R::Other, {}, Art::Icon::Share},
          {"Claim", "+99 COINS", R::Video}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WinScreenParts parts = Build(c.buttons);
        ASSERT_EQ(parts.buttons.size(), c.buttons.size());
        const float half = parts.popup.panel->sizeDelta.x / 2;
        std::map<int, std::pair<float, float>> rows;  // y -> (leftmost, rightmost)
        float goY = 0, lowestOther = 1e9f;
        for (size_t i = 0; i < c.buttons.size(); ++i) {
            Button* b = parts.buttons[i];
            EXPECT_EQ(b->gameObject->name, c.buttons[i].name);  // in the order given
            EXPECT_GE(Left(b), -half + 40);
            EXPECT_LE(Right(b), half - 40);
            auto [it, fresh] = rows.try_emplace(int(std::lround(Y(b))), Left(b), Right(b));
            if (!fresh)
                it->second = {std::min(it->second.first, Left(b)), std::max(it->second.second, Right(b))};
            if (Transform* label = b->transform().Find("Label")) {  // the whole label fits on the face
                const Text* text = label->gameObject->GetComponent<Text>();
                EXPECT_LE(text->fontSize * 0.6f * float(text->text.size()), label->sizeDelta.x)
                    << c.buttons[i].name;
                const Transform* icon = b->transform().Find("Icon");
                const float groupLeft = icon ? icon->anchoredPosition.x - icon->sizeDelta.x / 2
                                             : label->anchoredPosition.x - label->sizeDelta.x / 2;
                EXPECT_GE(groupLeft, -b->transform().sizeDelta.x / 2 + 20) << c.buttons[i].name;
            }
            if (c.buttons[i].role == R::Go)
                goY = Y(b);
            else
                lowestOther = std::min(lowestOther, Y(b));
        }
        for (auto& [y, extent] : rows) EXPECT_NEAR(extent.first + extent.second, 0, 0.5f) << "row at " << y;
        EXPECT_LT(goY, lowestOther);  // below every other button
        // Buttons of one row never overlap.
        for (Button* a : parts.buttons)
            for (Button* b : parts.buttons)
                if (a != b && std::lround(Y(a)) == std::lround(Y(b)))
                    EXPECT_TRUE(Right(a) <= Left(b) || Right(b) <= Left(a));
    }
}

TEST_F(WinScreenTest, TheRewardLineStaysCentredWhenItsAmountGrows) {
    WinScreenParts parts = Build({{"Next", "NEXT"}});
    parts.popup.root->SetActive(true);
    Transform* coin = parts.rewardLine->Find("Coin");
    ASSERT_NE(coin, nullptr);
    auto balance = [&] {
        const float left = coin->anchoredPosition.x - coin->sizeDelta.x / 2;
        const Transform& t = parts.reward->transform();
        return left + t.anchoredPosition.x + (t.sizeDelta.x - 8) / 2;
    };
    Frames(1);
    EXPECT_NEAR(balance(), 0, 1);
    const float before = coin->anchoredPosition.x;
    parts.reward->text = "+1980";
    Frames(1);
    EXPECT_NEAR(balance(), 0, 1);
    EXPECT_LT(coin->anchoredPosition.x, before);  // the coin moved over for the longer amount
}

TEST_F(WinScreenTest, AGamesOwnButtonFeelReplacesTheShellsForItsButtonsOnly) {
    int shell = 0, game = 0;
    UI::SetButtonFeel([&shell](Button&) { ++shell; });
    WinScreenLook look;
    look.heading = "Level complete!";
    look.buttons = {{"Next", "Next"}, {"Replay", "", WinButton::Role::Other, {}, Art::Icon::Replay}};
    look.feel = [&game](Button&) { ++game; };
    BuildWinScreen(canvas, look);
    EXPECT_EQ(game, 2);
    EXPECT_EQ(shell, 0);
    UI::TextButton(canvas, "Elsewhere", {{300, 140}}, "OK", Color::White(), {});
    EXPECT_EQ(shell, 1);  // the shell's feel is back for every other button
}

}  // namespace
}  // namespace Velmora::Kit
