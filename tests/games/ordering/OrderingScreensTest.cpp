// The screens around the board in the real scene: the win screen with Next and the double
// coins, Skip, the stored progress, a missing or broken level file, the house rules for the
// buttons, and the robot player end to end.
#include <gtest/gtest.h>

#include <sstream>

#include "games/ordering/ORB_Robot.h"
#include "hub/MenuPanel.h"
#include "hub/Toast.h"
#include "tests/games/ordering/OrderingSceneFixture.h"
#include "tests/support/button_rules.h"

namespace OrderingTesting {
namespace {

using Velmora::Testing::LogCapture;

// Row y = 0 is the bottom one: the hole is at (1, 0) and block 8 at (2, 0), so a single flick left
// from (2, 0) orders the board.
const ORB_Board kOneToGo = BoardOf(3, {1, 2, 3, 4, 5, 6, 7, 0, 8});

class OrderingScreens : public OrderingScene {
  protected:
    // Wins only a board that is one left flick at (2, 0) from order, such as kOneToGo. The ASSERT
    // leaves just this helper; the calling test goes on with its own checks.
    void WinLevel() {
        Flick(2, 0, -1, 0);
        ASSERT_TRUE(WaitForWinScreen());
    }
    // False while no toast exists; the text must match in full.
    bool ToastSays(const std::string& text) const {
        return Toast::Instance && Toast::Instance->toastText->text == text;
    }
    // Index 0 is Next and 1 is the double coins, as the tests below press them.
    Button* WinButton(int i) { return m->win->btn[i]->gameObject->GetComponent<Button>(); }
};

TEST_F(OrderingScreens, NextStoresAndBuildsTheFollowingLevel) {
    WriteLevel(11, kOneToGo);
    WriteLevel(12, kOneToGo);
    Open(11);
    EXPECT_EQ(m->BuiltLevel(), 11);
    // Taken before the win, so the checks measure what was earned and not a fixed balance: 50
    // after one win, 100 after two.
    const int coins = GM_Utils::COIN;
    WinLevel();
    EXPECT_EQ(GM_Utils::coin, coins + 50);
    EXPECT_EQ(PlayerPrefs::GetInt(ORB_GameManager::kLevelKey), 11);  // stored on the level change
    ASSERT_TRUE(Robot::TapUI(WinButton(0)->gameObject, 1));
    EXPECT_FALSE(WinShowing());
    Settle();
    EXPECT_EQ(m->BuiltLevel(), 12);
    // The new board must start unwon, or the second win below could not be told from the first.
    EXPECT_EQ(m->WIN, 0);
    EXPECT_EQ(PlayerPrefs::GetInt(ORB_GameManager::kLevelKey), 12);
    EXPECT_EQ(m->leveltext->text, "Level 12");
    // The next level pays again.
    WinLevel();
    EXPECT_EQ(GM_Utils::coin, coins + 100);
}

TEST_F(OrderingScreens, DoubleCoinsNeedsAVideoAndPaysOnceBeforeGoingOn) {
    WriteLevel(20, kOneToGo);
    WriteLevel(21, kOneToGo);
    Open(20);
    const int coins = GM_Utils::COIN;
    WinLevel();
    // The refused press must leave the screen open with only the win's own 50 paid, so the player
    // can still press again or choose Next.
    ASSERT_TRUE(Robot::TapUI(WinButton(1)->gameObject, 1));  // no ad service: no video
    EXPECT_TRUE(ToastSays("ADS is not available"));
    EXPECT_TRUE(WinShowing());
    EXPECT_EQ(GM_Utils::coin, coins + 50);

    GrantVideos();
    ASSERT_TRUE(Robot::TapUI(WinButton(1)->gameObject, 1));
    Frames(2);
    // The win's 50 and another 50 for the video. The same press also closes the screen and moves
    // on to level 21.
    EXPECT_EQ(GM_Utils::coin, coins + 100);
    EXPECT_FALSE(WinShowing());
    EXPECT_EQ(PlayerPrefs::GetInt(ORB_GameManager::kLevelKey), 21);
    // Called directly, because the button is no longer on show to be tapped.
    m->win->X2Coin();  // with the screen gone a late press pays nothing
    Frames(2);
    EXPECT_EQ(GM_Utils::coin, coins + 100);
}

TEST_F(OrderingScreens, SkipNeedsAVideoAndGoesOnToTheNextLevel) {
    WriteLevel(30, kOneToGo);
    // A different board from level 30, two flicks from order: 5 up, then 8 left.
    WriteLevel(31, BoardOf(3, {1, 2, 3, 4, 0, 6, 7, 5, 8}));
    Open(30);
    const int coins = GM_Utils::COIN;
    m->Skip();
    EXPECT_TRUE(ToastSays("ADS is not available"));
    EXPECT_EQ(m->BuiltLevel(), 30);
    GrantVideos();
    m->Skip();
    Frames(2);
    Settle();
    EXPECT_EQ(m->BuiltLevel(), 31);
    EXPECT_EQ(PlayerPrefs::GetInt(ORB_GameManager::kLevelKey), 31);
    EXPECT_EQ(GM_Utils::coin, coins);  // a skip pays no coins
}

TEST_F(OrderingScreens, ASkipDuringTheWinDelayDropsThatWin) {
    WriteLevel(40, kOneToGo);
    WriteLevel(41, kOneToGo);
    Open(40);
    GrantVideos();
    const int coins = GM_Utils::COIN;
    // Drag and not WinLevel, which would wait for the win screen: Skip has to arrive after the
    // winning move but before that screen.
    Drag(2, 0, -1, 0);
    Robot::WaitSeconds(0.1f);
    m->Skip();
    // Gives a win left over from level 40 time to show up and pay; checking at once would pass
    // even if it were still pending.
    Robot::WaitSeconds(1.5f);
    EXPECT_EQ(m->BuiltLevel(), 41);
    EXPECT_FALSE(WinShowing());
    EXPECT_EQ(GM_Utils::coin, coins);
}

TEST_F(OrderingScreens, AMissingOrBrokenLevelShowsAMessageWithHomeAndKeepsProgress) {
    LogCapture log;
    bool home = false;
    // The lambda refers to the local `home`, so the hook is set back to null once the press has
    // been checked.
    MenuPanel::openMenu = [&] { home = true; };
    // Past the last shipped level.
    Open(301);
    // 0 means that no level was built.
    EXPECT_EQ(m->BuiltLevel(), 0);
    EXPECT_TRUE(m->messagePanel->activeSelf());
    EXPECT_NE(m->messageTitle->text.find("301"), std::string::npos);
    EXPECT_TRUE(log.Has(Log::Level::Error, "order/lvl301"));
    EXPECT_FALSE(m->insidePanel->gameObject->activeSelf());
    Tap(0, 0);  // an empty board: releases do nothing
    Robot::WaitSeconds(0.5f);
    EXPECT_EQ(m->WIN, 0);
    GameObject* homeButton = m->messagePanel->transform.Find("MessageHome")->gameObject;
    ASSERT_TRUE(Robot::TapUI(homeButton, 1));
    EXPECT_TRUE(home);
    MenuPanel::openMenu = nullptr;

    // A damaged file: the reason is logged, the stored level stays, and Skip still leads on.
    World::Clear();
    // Position 12 cannot exist on a board of 3 × 3 = 9 cells.
    WriteLevelText(7, R"({"col": 3, "row": 3, "pieces": [{"id": 1, "type": 1, "possition": 12}]})");
    // Drops the errors of level 301, so the check below can only be met by level 7's own.
    log.Clear();
    Open(7);
    EXPECT_TRUE(m->messagePanel->activeSelf());
    EXPECT_TRUE(log.Has(Log::Level::Error, "outside the board"));
    EXPECT_EQ(PlayerPrefs::GetInt(ORB_GameManager::kLevelKey), 7);
    GrantVideos();
    m->Skip();
    Frames(2);
    Settle();
    EXPECT_EQ(m->BuiltLevel(), 8);  // the shipped level 8
    EXPECT_FALSE(m->messagePanel->activeSelf());
    EXPECT_TRUE(m->insidePanel->gameObject->activeSelf());
}

TEST_F(OrderingScreens, TheSceneStartsAtTheStoredLevelAndAFirstRunAtLevelOne) {
    PlayerPrefs::DeleteKey(ORB_GameManager::kLevelKey);
    {
        // The scope closes before the first frame runs. The scene is built by hand here, without
        // naming a level, so the choice of level is left to the scene, and `m` has to be fetched
        // afterwards.
        BuildScope scope;
        ORB_Scene::BuildScene();
    }
    m = ORB_GameManager::Instance();
    Frames(3);
    EXPECT_EQ(m->BuiltLevel(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(ORB_GameManager::kLevelKey), 1);
    World::Clear();
    Open(57);
    EXPECT_EQ(m->BuiltLevel(), 57);
    // Three columns by four rows: W counts across and H up.
    EXPECT_EQ(m->W, 3);
    EXPECT_EQ(m->H, 4);
}

TEST_F(OrderingScreens, ButtonsKeepTheHouseRulesOnEveryScreen) {
    // Two portrait shapes, 16:9 and a taller one. The old scene is cleared and the size set before
    // Open, so each layout is built for the screen it is checked on.
    for (Vec2 screen : {Vec2{1080, 1920}, Vec2{1080, 2340}}) {
        World::Clear();
        Screen::width = int(screen.x);
        Screen::height = int(screen.y);
        WriteLevel(4, kOneToGo);
        Open(4);
        EXPECT_TRUE(Velmora::Testing::ButtonsKeepTheHouseRules()) << "bar, " << screen.y;
        WinLevel();
        EXPECT_TRUE(Velmora::Testing::ButtonsKeepTheHouseRules()) << "win screen, " << screen.y;
        World::Clear();
        // A level that does not exist is the way to bring up the message screen.
        Open(301);
        EXPECT_TRUE(Velmora::Testing::ButtonsKeepTheHouseRules()) << "message, " << screen.y;
    }
}

TEST_F(OrderingScreens, TheRobotWinsTheGuidedAndFirstLevelsThroughTheRealScene) {
    GM_Utils::SHOWRATEME = false;  // level 3's rate prompt is put aside as a player would
    RobotOptions options;
    options.firstLevel = 1;
    options.lastLevel = 6;
    std::ostringstream out;
    // The robot's report is also the failure message, so a failed run shows which level went
    // wrong.
    EXPECT_EQ(ORB_Robot::Autoplay(options, out), 0) << out.str();
    EXPECT_NE(out.str().find("level 2: moves 2 (least 2) won"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("6/6 levels won, 6 in their least moves"), std::string::npos) << out.str();
    // The run ends on level 6: its win alone does not store level 7.
    EXPECT_EQ(PlayerPrefs::GetInt(ORB_GameManager::kLevelKey), 6);
    // Putting the prompt aside must not be stored as 1 under RATE.
    EXPECT_NE(PlayerPrefs::GetInt(GM_Utils::RATE), 1);
}

}  // namespace
}  // namespace OrderingTesting
