// From the hub's button into the game and back, as a player goes: draw level 1, press Next, go
// Home; the rebuilt hub shows the new level and the coins of the win.
#include "games/onestroke/module.h"
#include "games/onestroke/rules/OneStroke_Solver.h"
#include "hub/ButtonGame.h"
#include "hub/DataGW.h"
#include "hub/MenuPanel.h"
#include "tests/games/onestroke/OneStrokeSceneFixture.h"
#include "tests/support/hub_entry.h"
#include "tests/support/next_move.h"

namespace Velmora::OneStroke::Testing {
namespace {

using OneStrokeFromTheHub = OneStrokeScene;

ButtonGame* OneStrokeButton() {
    return Velmora::Testing::HubButton(kSceneName);
}

TEST_F(OneStrokeFromTheHub, EntersFromItsButtonWinsGoesHomeAndTheHubShowsTheNewLevelAndCoins) {
    const GameModule& module = Module();
    Velmora::Testing::ListOnlyInHub(module);
    RegisterScenes();
    PlayerPrefs::Use(nullptr);  // a first start: 100 coins, nothing played
    GM_Utils::Load();
    GM_Utils::SHOWRATEME = true;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Frames(30);
    ButtonGame* button = OneStrokeButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->levelPass->text, "0/758");
    button->Enter();
    ASSERT_TRUE(Robot::WaitFor([] { return SceneManager::ActiveSceneName() == kSceneName; }, 10.f));
    Frames(10);
    manager = OneStroke_GameManager::Instance;
    ui = OneStroke_UIController::Instance;
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(OneStroke_GameManager::pLevel, 1);
    ASSERT_TRUE(manager->levelMain);

    std::vector<Vec2> stroke;
    for (const std::string& id : OneStroke_Solver(*manager->levelMain).Solve().path) stroke.push_back(At(id));
    Robot::DragThrough(stroke, 12, 1);
    ASSERT_TRUE(Robot::WaitFor([this] { return ui->winPopup->isShowing; }, 5.f));
    Robot::WaitSeconds(0.7f);
    ASSERT_TRUE(Robot::TapUI(ui->winPopup->nextBtn->gameObject));
    ASSERT_TRUE(Robot::WaitFor([] { return OneStroke_GameManager::pLevel == 2; }, 5.f));
    ASSERT_TRUE(MenuPanel::openMenu);
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("Home")));
    ASSERT_TRUE(Robot::WaitFor([] { return SceneManager::ActiveSceneName() == "Menu"; }, 10.f));
    Frames(30);
    button = OneStrokeButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->levelPass->text, "2/758");
    EXPECT_EQ(FindObjectOfType<MenuPanel>()->coin->text, "235");
    DataGW::Clear();
    MenuPanel::openMenu = nullptr;
}

// The browser test's way through a first visit: nothing but the moves the robot reports.
TEST_F(OneStrokeFromTheHub, ItsRobotsReportedMovesWinLevelOneOnAFirstVisitAndNextGoesOn) {
    const Velmora::Testing::FirstLevelByMoves r = Velmora::Testing::PlayFirstLevelByMoves(Module());
    ASSERT_TRUE(r.entered);
    EXPECT_TRUE(r.won) << "waiting for " << r.stuck;
    EXPECT_EQ(r.paid, 135);
    EXPECT_EQ(r.kinds.count("drag"), 1u);
    EXPECT_TRUE(r.wentOn) << "waiting for " << r.stuck;
}

}  // namespace
}  // namespace Velmora::OneStroke::Testing
