// From the hub's button into the game and back, as a player goes: win level 1 by its tutorial,
// press Next, go Home; the rebuilt hub shows the new level and the coins of the win.
#include "games/sortball/module.h"
#include "hub/ButtonGame.h"
#include "hub/DataGW.h"
#include "hub/GM_Utils.h"
#include "hub/MenuPanel.h"
#include "tests/games/sortball/SortBallSceneFixture.h"
#include "tests/support/hub_entry.h"
#include "tests/support/next_move.h"

namespace Velmora::SortBall::Testing {
namespace {

using SortBallFromTheHub = SortBallScene;

ButtonGame* SortBallButton() {
    return Velmora::Testing::HubButton(kSceneName);
}

TEST_F(SortBallFromTheHub, EntersFromItsButtonWinsGoesHomeAndTheHubShowsTheNewLevelAndCoins) {
    const GameModule& module = Module();
    Velmora::Testing::ListOnlyInHub(module);
    RegisterScenes();
    const bool wasLoaded = GM_Utils::loaded;
    GM_Utils::Load();  // a first start: 100 coins
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Frames(30);
    ButtonGame* button = SortBallButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->levelPass->text, "0/650");
    button->Enter();
    ASSERT_TRUE(Robot::WaitFor([] { return SceneManager::ActiveSceneName() == kSceneName; }, 10.f));
    Frames(10);
    manager = SortBall_GameManager::Instance;
    ui = SortBall_UIController::Instance;
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(SortBall_GameManager::pLevel, 1);

    Tap(0);  // "Click to select"
    Tap(1);  // "Click to move"
    ASSERT_TRUE(Robot::WaitFor([this] { return ui->winPopup->isShowing; }, 5.f));
    Robot::WaitSeconds(0.7f);
    ASSERT_TRUE(Robot::TapUI(ui->winPopup->nextBtn->gameObject));
    ASSERT_TRUE(Robot::WaitFor([] { return SortBall_GameManager::pLevel == 2; }, 5.f));
    ASSERT_TRUE(MenuPanel::openMenu);
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("Home")));
    ASSERT_TRUE(Robot::WaitFor([] { return SceneManager::ActiveSceneName() == "Menu"; }, 10.f));
    Frames(30);
    button = SortBallButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->levelPass->text, "2/650");
    EXPECT_EQ(FindObjectOfType<MenuPanel>()->coin->text, "135");
    DataGW::Clear();
    MenuPanel::openMenu = nullptr;
    GM_Utils::loaded = wasLoaded;
}

// The browser test's way through a first visit: nothing but the moves the robot reports.
TEST_F(SortBallFromTheHub, ItsRobotsReportedMovesWinLevelOneOnAFirstVisitAndNextGoesOn) {
    const Velmora::Testing::FirstLevelByMoves r = Velmora::Testing::PlayFirstLevelByMoves(Module());
    ASSERT_TRUE(r.entered);
    EXPECT_TRUE(r.won) << "waiting for " << r.stuck;
    EXPECT_EQ(r.paid, 35);
    EXPECT_EQ(r.kinds.count("tap"), 1u);
    EXPECT_TRUE(r.wentOn) << "waiting for " << r.stuck;
}

}  // namespace
}  // namespace Velmora::SortBall::Testing
