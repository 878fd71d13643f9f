// From the hub's button into the game and back, as a player goes: win level 1 by its hand's
// flick, press Next, go Home; the rebuilt hub shows the new level and the coins of the win.
#include "games/ordering/ORB_Robot.h"
#include "games/ordering/module.h"
#include "hub/ButtonGame.h"
#include "hub/DataGW.h"
#include "hub/GM_Utils.h"
#include "hub/MenuPanel.h"
#include "platform/scene.h"
#include "tests/games/ordering/OrderingSceneFixture.h"
#include "tests/support/hub_entry.h"
#include "tests/support/next_move.h"

namespace OrderingTesting {
namespace {

using OrderingFromTheHub = OrderingScene;

ButtonGame* OrderingButton() {
    return Velmora::Testing::HubButton(ORB_Scene::kSceneName);
}

TEST_F(OrderingFromTheHub, EntersFromItsButtonWinsGoesHomeAndTheHubShowsTheNewLevelAndCoins) {
    const GameModule& module = ORB_Module();
    Velmora::Testing::ListOnlyInHub(module);
    const bool wasLoaded = GM_Utils::loaded;
    GM_Utils::Load();  // a first start
    const int coins = GM_Utils::COIN;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Frames(30);
    ButtonGame* button = OrderingButton();
    ASSERT_NE(button, nullptr);
    button->Enter();
    ASSERT_TRUE(
        Robot::WaitFor([] { return SceneManager::ActiveSceneName() == ORB_Scene::kSceneName; }, 10.f));
    m = ORB_GameManager::Instance();
    ASSERT_NE(m, nullptr);
    Settle();
    ASSERT_EQ(m->BuiltLevel(), 1);

    ASSERT_TRUE(ORB_Robot::PlayFlick({{2, 0}, DraggedDirection::Left}));
    ASSERT_TRUE(WaitForWinScreen());
    ASSERT_TRUE(Robot::TapUI(m->win->btn.front()->gameObject));
    ASSERT_TRUE(Robot::WaitFor([this] { return m->BuiltLevel() == 2; }, 5.f));
    ASSERT_TRUE(MenuPanel::openMenu);
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("Home")));
    ASSERT_TRUE(Robot::WaitFor([] { return SceneManager::ActiveSceneName() == "Menu"; }, 10.f));
    Frames(30);
    button = OrderingButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->levelPass->text, "2/300");
    EXPECT_EQ(FindObjectOfType<MenuPanel>()->coin->text, std::to_string(coins + 50));
    DataGW::Clear();
    MenuPanel::openMenu = nullptr;
    GM_Utils::loaded = wasLoaded;
}

// The browser test's way through a first visit: nothing but the moves the robot reports.
TEST_F(OrderingFromTheHub, ItsRobotsReportedMovesWinLevelOneOnAFirstVisitAndNextGoesOn) {
    const Velmora::Testing::FirstLevelByMoves r = Velmora::Testing::PlayFirstLevelByMoves(ORB_Module());
    ASSERT_TRUE(r.entered);
    EXPECT_TRUE(r.won) << "waiting for " << r.stuck;
    EXPECT_EQ(r.paid, 50);
    EXPECT_EQ(r.kinds.count("flick"), 1u);
    EXPECT_TRUE(r.wentOn) << "waiting for " << r.stuck;
}

}  // namespace
}  // namespace OrderingTesting
