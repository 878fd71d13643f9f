// The one win screen frame: the coin total it shows is the wallet's, whatever credits it after it
// opens; its buttons sit in centred rows inside the panel with the way on alone at the bottom; the
// reward line stays centred as its amount changes; a game's own button feel replaces the shell's;
// the card fits between the game's bars on any screen shape, unchanged where it already fits, and
// the shared entrances end at that fitted place.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "games/kit/WinScreen.h"
#include "hub/GM_Utils.h"
#include "platform/preferences.h"
#include "tests/platform/engine_fixture.h"

namespace Velmora::Kit {
namespace {

// Builds win screens under one canvas with BuildWinScreen and measures the parts it returns, or
// gives FitWinCard plain sizes and checks its answer. SetUp makes the canvas that the builds
// share, so it has to run before Build. The wallet in GM_Utils and the button feel in UI are
// global state: tests set the coins they need, and TearDown clears the feel. Tests of what a
// player sees activate the popup's root first, then run frames where a change has to be picked up.
class WinScreenTest : public Testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Whatever a test stores through PlayerPrefs goes to this in-memory store, made anew for
        // each test.
        PlayerPrefs::Use(MakeMemoryPreferences());
        canvas = &Canvas::Create("Canvas", 0)->transform();
    }
    void TearDown() override {
        // The feel test installs a lambda that refers to a counter on its own stack. That counter
        // is gone by now, so the global feel must not outlive the test.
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
    // Takes anchoredPosition as the button's centre, so a button at x 100 and 300 wide runs from
    // -50 to 250. Edges compare between buttons only while they share a parent and anchors.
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
    // No frame runs between SetActive and this check, so the total has to be refreshed by the
    // activation itself; a refresh on the next update would still show 220.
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
        // Button positions count from the panel's centre, so its sides lie at -half and +half. A
        // panel 900 wide would allow buttons from -410 to 410 once the 40 of clearance is taken
        // off.
        const float half = parts.popup.panel->sizeDelta.x / 2;
        std::map<int, std::pair<float, float>> rows;  // y -> (leftmost, rightmost)
        // Where no button has a role other than Go, lowestOther keeps its huge start value and the
        // check below the loop holds for any goY. A smaller y is lower on the screen.
        float goY = 0, lowestOther = 1e9f;
        for (size_t i = 0; i < c.buttons.size(); ++i) {
            Button* b = parts.buttons[i];
            EXPECT_EQ(b->gameObject->name, c.buttons[i].name);  // in the order given
            EXPECT_GE(Left(b), -half + 40);
            EXPECT_LE(Right(b), half - 40);
            // Rows are found from the positions, not assumed: y rounded to a whole unit is the
            // key, so tiny float differences don't split a row. try_emplace adds only the first
            // button of a row; later ones widen its extent.
            auto [it, fresh] = rows.try_emplace(int(std::lround(Y(b))), Left(b), Right(b));
            if (!fresh)
                it->second = {std::min(it->second.first, Left(b)), std::max(it->second.second, Right(b))};
            // A button without a label skips these checks. The width is estimated at 0.6 of the
            // font size per character: 8 characters at size 40 need 192 units. size() counts
            // bytes, so the estimate suits ASCII labels like these.
            if (Transform* label = b->transform().Find("Label")) {  // the whole label fits on the face
                const Text* text = label->gameObject->GetComponent<Text>();
                EXPECT_LE(text->fontSize * 0.6f * float(text->text.size()), label->sizeDelta.x)
                    << c.buttons[i].name;
                const Transform* icon = b->transform().Find("Icon");
                // With an icon the content starts at the icon's left edge, otherwise at the
                // label's; either must begin at least 20 inside the button's face.
                const float groupLeft = icon ? icon->anchoredPosition.x - icon->sizeDelta.x / 2
                                             : label->anchoredPosition.x - label->sizeDelta.x / 2;
                EXPECT_GE(groupLeft, -b->transform().sizeDelta.x / 2 + 20) << c.buttons[i].name;
            }
            if (c.buttons[i].role == R::Go)
                goY = Y(b);
            else
                lowestOther = std::min(lowestOther, Y(b));
        }
        // A centred row has edges that mirror each other, so they add up to 0: -300 and 300 pass,
        // while -310 and 290 give -20 and fail.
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
    // Adds the left edge of the coin to the right edge of the amount, which gives 0 when the pair
    // is centred. The text box counts as 8 narrower than it is: a coin starting at -90 and a box
    // 108 wide at x 40 give -90 + 40 + 50 = 0.
    auto balance = [&] {
        const float left = coin->anchoredPosition.x - coin->sizeDelta.x / 2;
        const Transform& t = parts.reward->transform();
        return left + t.anchoredPosition.x + (t.sizeDelta.x - 8) / 2;
    };
    Frames(1);
    EXPECT_NEAR(balance(), 0, 1);
    const float before = coin->anchoredPosition.x;
    // Only the text is set and no layout call follows, so the line has to notice the new amount by
    // itself within the next frame.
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
    // The feel is applied once per button while the screen is being built, so two buttons give 2
    // with no frame run and no press.
    EXPECT_EQ(game, 2);
    EXPECT_EQ(shell, 0);
    UI::TextButton(canvas, "Elsewhere", {{300, 140}}, "OK", Color::White(), {});
    EXPECT_EQ(shell, 1);  // the shell's feel is back for every other button
}

// Screen shapes as canvases (the short side of 1080 x 1920 always fits) and bars like the games'.
TEST_F(WinScreenTest, TheFittedCardLiesBetweenTheBarsNeverGrowsAndStaysWhereItAlreadyFits) {
    struct Case {
        const char* what;
        Vec2 card;
        float designedY;
        Vec2 canvas;
        WinBars bars;
        bool fitsAsDesigned;
    };
    // A 390 x 844 screen scaled to 1080 wide is 844 * 1080 / 390 = 2337 high. The tablet and the
    // landscape window keep the height of 1920 and are wider instead.
    const Vec2 phone916{1080, 1920}, phone390{1080, 2337}, tall{1080, 2400}, tablet{1440, 1920},
        landscape{3413, 1920};
    const Case cases[] = {
        {"a short card in the middle of a 9:16 phone", {900, 908}, 0, phone916, {208, 442}, true},
        {"a card set high, clear of a hidden bar", {900, 1110}, 300, phone916, {0, 0}, true},
        {"a tall card on a 390 x 844 phone", {900, 1670}, 0, phone390, {230, 0}, true},
        {"the same card on a tall 1080 x 2400 phone", {900, 1670}, 0, tall, {230, 0}, true},
        {"a tall card crossing the top bar", {900, 1670}, 0, phone916, {230, 0}, false},
        {"a card over the bottom row's badges", {900, 1178}, 0, phone916, {300, 425}, false},
        {"a card with room enough, only too low", {900, 1178}, 0, phone916, {230, 413}, false},
        {"a card set high, through the top bar", {900, 1110}, 300, phone916, {260, 300}, false},
        {"a hidden bottom bar: the banner's strip stays clear", {900, 1610}, 0, phone916, {0, 0}, false},
        {"a tablet", {900, 1670}, 0, tablet, {230, 0}, false},
        {"a landscape window", {900, 1178}, 0, landscape, {300, 425}, false},
        {"bars that leave no room", {900, 1178}, 0, phone916, {1000, 1000}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WinRest rest = FitWinCard(c.card, c.designedY, c.canvas, c.bars);
        EXPECT_LE(rest.scale, 1.f);
        EXPECT_GT(rest.scale, 0.f);
        ASSERT_TRUE(std::isfinite(rest.y));
        if (c.fitsAsDesigned) {
            // Compared exactly, without a tolerance: a card that already fits must keep its scale
            // and place to the last bit.
            EXPECT_EQ(rest.scale, 1.f);
            EXPECT_EQ(rest.y, c.designedY);
            continue;
        }
        // y is 0 at the canvas centre, so a 1920 canvas runs from -960 to 960 and a top bar of 230
        // leaves 730, less the margin. At the bottom the larger of bar and banner strip counts, so
        // a bar of 0 still leaves the strip free.
        const float top = c.canvas.y / 2 - c.bars.top - kWinFitMargin;
        const float bottom = -c.canvas.y / 2 + std::max(c.bars.bottom, kWinBannerStrip) + kWinFitMargin;
        // Bars of 1000 on a 1920 canvas put top at -40 less the margin and bottom at 40 or more,
        // so the room is negative. The scale then stops at 0.25 and the card is centred between
        // the two limits.
        if (top - bottom < 0.25f * c.card.y) {  // no room: the least scale, between the bars
            EXPECT_EQ(rest.scale, 0.25f);
            EXPECT_NEAR(rest.y, (top + bottom) / 2, 0.5f);
            continue;
        }
        const float half = rest.scale * c.card.y / 2;
        EXPECT_LE(rest.y + half, top + 0.01f);
        EXPECT_GE(rest.y - half, bottom - 0.01f);
        // The width has to fit as well, but a shrunk card is also expected to fill the height from
        // bottom to top, so in these cases the height sets the scale.
        EXPECT_LE(rest.scale * c.card.x, c.canvas.x - 2 * kWinFitMargin);
        // No smaller and no further moved than the room needs.
        if (rest.scale < 1)
            EXPECT_NEAR(2 * half, top - bottom, 0.5f);
        else
            EXPECT_TRUE(std::abs(rest.y + half - top) < 0.5f || std::abs(rest.y - half - bottom) < 0.5f);
    }
}

TEST_F(WinScreenTest, TheCardShowsAtItsFittedPlaceAndFitsAgainWhenTheWindowChanges) {
    WinScreenLook look;
    look.heading = "NO SPACE LEFT";
    look.bodyHeight = 810;
    look.bars = {230, 0};
    look.buttons = {{"Replay", "REPLAY"}, {"Home", "", WinButton::Role::Other, {}, Art::Icon::Home}};
    WinScreenParts parts = BuildWinScreen(canvas, look);
    Transform* card = parts.popup.panel;
    // Worked out afresh on each call from the current canvas size, so the expected place follows
    // the window when it changes.
    auto fitted = [&] { return FitWinCard(card->sizeDelta, 0, Canvas::Size(), look.bars); };
    ASSERT_LT(fitted().scale, 1.f);  // too tall for a 9:16 screen under the bar
    parts.popup.root->SetActive(true);
    // Checked before any frame has run: the card must already be fitted when it is activated, or
    // it would show at full size first.
    EXPECT_FLOAT_EQ(card->localScale.x, fitted().scale);
    EXPECT_FLOAT_EQ(card->localScale.y, fitted().scale);
    EXPECT_FLOAT_EQ(card->anchoredPosition.y, fitted().y);
    Screen::width = 390;  // the window turns into a taller phone while the card is up
    Screen::height = 844;
    Frames(1);
    // The canvas is now about 2337 high instead of 1920, so the card has room again and must
    // return to full scale at its designed y of 0, not stay shrunk.
    EXPECT_EQ(card->localScale.x, 1.f);
    EXPECT_EQ(card->anchoredPosition.y, 0.f);
}

TEST_F(WinScreenTest, TheSharedEntrancesEndAtTheFittedPlace) {
    auto build = [&](const char* name) {
        WinScreenLook look;
        look.name = name;
        look.heading = "Well done!";
        look.subheading = "Every number is in its place.";
        look.stars = true;
        look.bars = {300, 425};
        look.buttons = {{"Next", "Next"}, {"Video", "+50", WinButton::Role::Video}};
        return BuildWinScreen(canvas, look);
    };
    const WinScreenParts risen = build("Rising");
    auto* rising = risen.popup.root->AddComponent<RisingWinPopup>();
    rising->containerUI = risen.popup.panel;
    rising->starList = risen.stars;
    const WinScreenParts slid = build("Sliding");
    auto* sliding = slid.popup.root->AddComponent<SlidingWinPopup>();
    sliding->content = slid.popup.panel;
    for (Button* b : slid.buttons) sliding->btn.push_back(&b->transform());
    // Rise is called on a root this test has not activated, while the sliding popup's root is
    // activated before SlideUp.
    rising->Rise();
    slid.popup.root->SetActive(true);  // as a game's win screen shows itself, then slides up
    sliding->SlideUp();
    Frames(180);
    EXPECT_TRUE(rising->Settled());
    EXPECT_TRUE(sliding->Settled());
    // The two entrances rest at different designed heights, the rising one at its own shownY and
    // the sliding one at 0, so each is fitted from its own. The scale must be below 1, or ending
    // at the unfitted place would pass too.
    for (const auto& [panel, designedY] :
         {std::pair{risen.popup.panel, rising->shownY}, {slid.popup.panel, 0.f}}) {
        const WinRest rest = FitWinCard(panel->sizeDelta, designedY, Canvas::Size(), {300, 425});
        EXPECT_LT(rest.scale, 1.f);
        EXPECT_FLOAT_EQ(panel->localScale.x, rest.scale);
        EXPECT_NEAR(panel->anchoredPosition.y, rest.y, 0.5f);
    }
}

}  // namespace
}  // namespace Velmora::Kit
