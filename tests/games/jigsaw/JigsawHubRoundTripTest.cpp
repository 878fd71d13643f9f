// From the hub's button into the game and back, as a player goes: win level 1 by carrying its two
// shapes, press Next, go Home; the rebuilt hub shows the new level and the coins of the win.
#include "games/jigsaw/module.h"
#include "hub/ButtonGame.h"
#include "hub/DataGW.h"
#include "hub/MenuPanel.h"
#include "tests/games/jigsaw/JigsawSceneFixture.h"
#include "tests/support/hub_entry.h"
#include "tests/support/next_move.h"

namespace Velmora::Jigsaw::Testing {
namespace {

using JigsawFromTheHub = JigsawScene;

ButtonGame* JigsawButton() {
    return Velmora::Testing::HubButton(kSceneName);
}

TEST_F(JigsawFromTheHub, EntersFromItsButtonWinsGoesHomeAndTheHubShowsTheNewLevelAndCoins) {
    Resources::SetSearchPaths({ShippedAssets()});
    const GameModule& module = Module();
    Velmora::Testing::ListOnlyInHub(module);
    RegisterScenes();
    const bool wasLoaded = GM_Utils::loaded;
    GM_Utils::Load();  // a first start
    const int coins = GM_Utils::COIN;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Frames(30);
    ButtonGame* button = JigsawButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->levelPass->text, "0/200");
    button->Enter();
    ASSERT_TRUE(Robot::WaitFor([] { return SceneManager::ActiveSceneName() == kSceneName; }, 10.f));
    Frames(45);
    board = Board::Instance();
    ui = UIController::Instance();
    store = board->shapesContainer;
    ASSERT_EQ(board->level, 1);
    EXPECT_TRUE(ui->HandShowing());
    Carry(0);
    Carry(1);
    ASSERT_TRUE(Robot::WaitFor([this] { return ui->win->isShowing; }, 5.f));
    Robot::WaitSeconds(1.0f);
    ASSERT_TRUE(Robot::TapUI(ui->win->nextButton));
    ASSERT_TRUE(Robot::WaitFor([this] { return !ui->win->isShowing && board->level == 2; }, 5.f));
    ASSERT_TRUE(MenuPanel::openMenu);
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("Home")));
    ASSERT_TRUE(Robot::WaitFor([] { return SceneManager::ActiveSceneName() == "Menu"; }, 10.f));
    Frames(30);
    button = JigsawButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->levelPass->text, "2/200");
    EXPECT_EQ(FindObjectOfType<MenuPanel>()->coin->text, std::to_string(coins + kWinCoins));
    DataGW::Clear();
    MenuPanel::openMenu = nullptr;
    GM_Utils::loaded = wasLoaded;
}

// The browser test's way through a first visit: nothing but the moves the robot reports.
TEST_F(JigsawFromTheHub, ItsRobotsReportedMovesWinLevelOneOnAFirstVisitAndNextGoesOn) {
    const Velmora::Testing::FirstLevelByMoves r = Velmora::Testing::PlayFirstLevelByMoves(Module());
    ASSERT_TRUE(r.entered);
    EXPECT_TRUE(r.won) << "waiting for " << r.stuck;
    EXPECT_EQ(r.paid, 99);
    EXPECT_EQ(r.kinds.count("drag"), 1u);
    EXPECT_TRUE(r.wentOn) << "waiting for " << r.stuck;
}

}  // namespace
}  // namespace Velmora::Jigsaw::Testing
