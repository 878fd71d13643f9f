// From the hub's button into the game and back, as a player goes: win level 1 by its tutorial,
// press Next, go Home; the rebuilt hub shows the new level and the coins of the win.
#include "games/unblock/module.h"
#include "hub/ButtonGame.h"
#include "hub/DataGW.h"
#include "hub/MenuPanel.h"
#include "tests/games/unblock/SceneFixture.h"
#include "tests/support/hub_entry.h"
#include "tests/support/next_move.h"

namespace Velmora::Unblock::Testing {
namespace {

using UnblockFromTheHub = SceneTest;

ButtonGame* UnblockButton() {
    return Velmora::Testing::HubButton(kSceneName);
}

TEST_F(UnblockFromTheHub, EntersFromItsButtonWinsGoesHomeAndTheHubShowsTheNewLevelAndCoins) {
    const GameModule& module = Module();
    Velmora::Testing::ListOnlyInHub(module);
    const bool wasLoaded = GM_Utils::loaded;
    GM_Utils::Load();  // a first start: 100 coins
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Frames(30);
    ButtonGame* button = UnblockButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->levelPass->text, "0/2000");
    button->Enter();
    ASSERT_TRUE(Robot::WaitFor([] { return SceneManager::ActiveSceneName() == kSceneName; }, 10.f));
    Settle();

    // Level 1's script, then the main car out.
    const struct { int car, cells; } script[] = {{7, -3}, {4, 3}, {5, 3}, {6, 3}, {0, 4}};
    for (const auto& step : script) {
        Frames(30);  // the next step's hint shows
        Unblock_Car* car = Car(step.car);
        const float d = DragLengthForCells(step.cells, 1.8f);
        Drag(car, car->type == Unblock_Car::TYPE::HORIZONTAL ? Vec2{d, 0} : Vec2{0, d});
        Settle();
    }
    ASSERT_TRUE(Robot::WaitFor([] { return M().ui->winUI->gameObject->activeSelf(); }, 5.f));
    Robot::WaitSeconds(0.8f);
    ASSERT_TRUE(Robot::TapUI(M().ui->winUI->nextButton));
    ASSERT_TRUE(Robot::WaitFor([] { return Unblock_GameManager::levelCurrent == 2; }, 5.f));
    ASSERT_TRUE(MenuPanel::openMenu);
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("HomeButton")));
    ASSERT_TRUE(Robot::WaitFor([] { return SceneManager::ActiveSceneName() == "Menu"; }, 10.f));
    Frames(30);
    button = UnblockButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->levelPass->text, "2/2000");
    EXPECT_EQ(FindObjectOfType<MenuPanel>()->coin->text, "150");
    DataGW::Clear();
    MenuPanel::openMenu = nullptr;
    GM_Utils::loaded = wasLoaded;
}

// The browser test's way through a first visit: nothing but the moves the robot reports.
TEST_F(UnblockFromTheHub, ItsRobotsReportedMovesWinLevelOneOnAFirstVisitAndNextGoesOn) {
    const Velmora::Testing::FirstLevelByMoves r = Velmora::Testing::PlayFirstLevelByMoves(Module());
    ASSERT_TRUE(r.entered);
    EXPECT_TRUE(r.won) << "waiting for " << r.stuck;
    EXPECT_EQ(r.paid, 50);
    EXPECT_EQ(r.kinds.count("drag"), 1u);
    EXPECT_TRUE(r.wentOn) << "waiting for " << r.stuck;
}

}  // namespace
}  // namespace Velmora::Unblock::Testing
