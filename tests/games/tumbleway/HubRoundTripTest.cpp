// From the hub's button into the game and back: the hub shows the level reached.
#include "games/tumbleway/module.h"
#include "hub/ButtonGame.h"
#include "hub/DataGW.h"
#include "hub/MenuPanel.h"
#include "tests/games/tumbleway/SceneFixture.h"
#include "tests/support/hub_entry.h"
#include "tests/support/next_move.h"

namespace Velmora::Tumbleway::Testing {
namespace {

using TumblewayFromTheHub = SceneTest;

ButtonGame* TumblewayButton() {
    return Velmora::Testing::HubButton(kSceneName);
}

TEST_F(TumblewayFromTheHub, EntersFromItsButtonAndHomeShowsTheNewLevel) {
    const GameModule& module = Module();
    Velmora::Testing::ListOnlyInHub(module);
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Frames(30);
    ButtonGame* button = TumblewayButton();
    ASSERT_NE(button, nullptr);
    button->Enter();
    ASSERT_TRUE(Robot::WaitFor([] { return SceneManager::ActiveSceneName() == kSceneName; }, 10.f));
    ASSERT_TRUE(WaitForLevel(1));
    DragCell(2, 1, {0, -0.8f});  // the guided slide wins level 1
    ASSERT_TRUE(Robot::WaitFor([] { return M().ui->win->Settled(); }, 10.f));
    ASSERT_TRUE(Robot::TapUI(M().ui->win->nextButton->gameObject));
    ASSERT_TRUE(WaitForLevel(2));
    ASSERT_TRUE(MenuPanel::openMenu);
    M().ui->Home();
    ASSERT_TRUE(Robot::WaitFor([] { return SceneManager::ActiveSceneName() == "Menu"; }, 10.f));
    Frames(30);
    button = TumblewayButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->levelPass->text, "2/400");
    // A second visit in the same run resumes there and plays as the first did.
    button->Enter();
    ASSERT_TRUE(Robot::WaitFor([] { return SceneManager::ActiveSceneName() == kSceneName; }, 10.f));
    ASSERT_TRUE(WaitForLevel(2));
    EXPECT_TRUE(WinThroughInput());
    DataGW::Clear();
    MenuPanel::openMenu = nullptr;
}

// The browser test's way through a first visit: nothing but the moves the robot reports.
TEST_F(TumblewayFromTheHub, ItsRobotsReportedMovesWinLevelOneOnAFirstVisitAndNextGoesOn) {
    const Velmora::Testing::FirstLevelByMoves r = Velmora::Testing::PlayFirstLevelByMoves(Module());
    ASSERT_TRUE(r.entered);
    EXPECT_TRUE(r.won) << "waiting for " << r.stuck;
    EXPECT_EQ(r.paid, 50);
    EXPECT_EQ(r.kinds.count("slide"), 1u);
    EXPECT_TRUE(r.wentOn) << "waiting for " << r.stuck;
}

}  // namespace
}  // namespace Velmora::Tumbleway::Testing
