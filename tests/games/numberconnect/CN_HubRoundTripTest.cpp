// From the hub's button into the game and back, as a player goes: draw level 1 after the hand,
// press Next, go Home; the rebuilt hub shows the new level and the coins of the win, and the
// game is the most recent one.
#include "games/numberconnect/module.h"
#include "games/numberconnect/rules/CN_Solver.h"
#include "hub/ButtonGame.h"
#include "hub/DataGW.h"
#include "hub/GM_Controller.h"
#include "hub/MenuPanel.h"
#include "tests/games/numberconnect/CN_SceneFixture.h"
#include "tests/support/hub_entry.h"
#include "tests/support/next_move.h"

namespace Velmora::ChainsNumber::Testing {
namespace {

using CN_FromTheHub = CN_Scene;

ButtonGame* OurButton() {
    return Velmora::Testing::HubButton(kSceneName);
}

TEST_F(CN_FromTheHub, EntersFromItsButtonWinsGoesHomeAndTheHubShowsTheNewLevelAndCoins) {
    const GameModule& module = Module();
    Velmora::Testing::ListOnlyInHub(module);
    RegisterScenes();
    const bool wasLoaded = GM_Utils::loaded;
    GM_Utils::Load();  // a first start
    const int coins = GM_Utils::COIN;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Frames(30);
    ButtonGame* button = OurButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->levelPass->text, "0/396");
    button->Enter();
    ASSERT_TRUE(Robot::WaitFor([] { return SceneManager::ActiveSceneName() == kSceneName; }, 10.f));
    Frames(10);
    manager = CN_GameManager::Instance;
    ui = CN_UIController::Instance;
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(CN_GameManager::pLevel, 1);
    EXPECT_EQ(GM_Controller::GetIndexByGame("NumberConnect"), 8);
    EXPECT_EQ(PlayerPrefs::GetString(GM_Controller::GM_ORDER).rfind("8", 0), 0u);

    // The solution, one stroke, as the hand shows it.
    std::vector<std::pair<int, int>> path;
    const CountResult solved = CountSolutions(manager->LevelCurrent, 1);
    ASSERT_EQ(solved.solutions, 1);
    for (int cell : solved.chains.front())
        path.emplace_back(manager->board.Cells()[static_cast<size_t>(cell)].X,
                          manager->board.Cells()[static_cast<size_t>(cell)].Y);
    Stroke(path);
    ASSERT_TRUE(Robot::WaitFor([this] { return ui->win->isShowing; }, 5.f));
    Robot::WaitSeconds(0.8f);
    ASSERT_TRUE(Robot::TapUI(ui->win->btn.back()->gameObject));
    ASSERT_TRUE(Robot::WaitFor([] { return CN_GameManager::pLevel == 2; }, 5.f));
    ASSERT_TRUE(MenuPanel::openMenu);
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("HomeButton")));
    ASSERT_TRUE(Robot::WaitFor([] { return SceneManager::ActiveSceneName() == "Menu"; }, 10.f));
    Frames(30);
    button = OurButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->levelPass->text, "2/396");
    EXPECT_EQ(FindObjectOfType<MenuPanel>()->coin->text, std::to_string(coins + kWinCoins));
    DataGW::Clear();
    MenuPanel::openMenu = nullptr;
    GM_Utils::loaded = wasLoaded;
}

// The browser test's way through a first visit: nothing but the moves the robot reports.
TEST_F(CN_FromTheHub, ItsRobotsReportedMovesWinLevelOneOnAFirstVisitAndNextGoesOn) {
    const Velmora::Testing::FirstLevelByMoves r = Velmora::Testing::PlayFirstLevelByMoves(Module());
    ASSERT_TRUE(r.entered);
    EXPECT_TRUE(r.won) << "waiting for " << r.stuck;
    EXPECT_EQ(r.paid, 50);
    EXPECT_EQ(r.kinds.count("drag"), 1u);
    EXPECT_TRUE(r.wentOn) << "waiting for " << r.stuck;
}

}  // namespace
}  // namespace Velmora::ChainsNumber::Testing
