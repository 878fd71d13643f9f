// From the hub's button into the game and back, as a player goes: win level 1 by the hand's taps,
// press Next, go Home; the rebuilt hub shows the level reached and the coins of the win.
#include <gtest/gtest.h>

#include <filesystem>

#include "games/birdsort/BirdSort_Scene.h"
#include "games/birdsort/DataPlayer.h"
#include "games/birdsort/GameManage.h"
#include "games/birdsort/GameUIControl.h"
#include "games/birdsort/module.h"
#include "hub/ButtonGame.h"
#include "hub/DataGW.h"
#include "hub/GM_Utils.h"
#include "hub/MenuPanel.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "platform/robot.h"
#include "tests/platform/engine_fixture.h"
#include "tests/support/hub_entry.h"
#include "tests/support/next_move.h"

using namespace Velmora;

namespace {

class BirdSortFromTheHub : public Testing::EngineTest {};

// Asked for again after each load of the hub, since the rebuilt scene has its own button and a
// pointer from the first visit can't be relied on.
ButtonGame* BirdSortButton() {
    return Velmora::Testing::HubButton("Bird Sort");
}

TEST_F(BirdSortFromTheHub, EntersFromItsButtonWinsGoesHomeAndTheHubShowsTheLevelAndCoins) {
    PlayerPrefs::Use(nullptr);
    Resources::SetSearchPaths(
        {(std::filesystem::path(__FILE__).parent_path() / "../../../assets").lexically_normal().string()});
    // Follows the switch of preferences so that the player data is read afresh, not carried over
    // from an earlier test in the same process.
    DataPlayer::Reload();
    const GameModule& module = BirdSort::Module();
    Velmora::Testing::ListOnlyInHub(module);
    BirdSort::RegisterScenes();
    // This flag is static and outlives the test, so its value is kept here and put back at the
    // end.
    const bool wasLoaded = GM_Utils::loaded;
    GM_Utils::Load();  // a first start: 100 coins
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Frames(30);
    ButtonGame* button = BirdSortButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->levelPass->text, "0/300");
    button->Enter();
    // The scene change takes frames, so the wait first asks for an instance and only then reads
    // its built flag; the branches are tapped only after that.
    ASSERT_TRUE(Robot::WaitFor([] { return GameManage::Instance && GameManage::Instance->built; }, 10.f));
    Frames(10);
    GameManage* m = GameManage::Instance;
    ASSERT_EQ(m->pLevel, 1);
    // Level 1 takes two moves, branch 0 onto branch 1 and then branch 0 onto branch 2. The pause
    // between them gives the first birds time to land before their branch is tapped again.
    Robot::TapWorld(m->canhCays[0]->TapPoint());
    Robot::TapWorld(m->canhCays[1]->TapPoint());
    Robot::WaitSeconds(1.2f);
    Robot::TapWorld(m->canhCays[0]->TapPoint());
    Robot::TapWorld(m->canhCays[2]->TapPoint());
    GameUIControl* ui = GameUIControl::Instance;
    ASSERT_TRUE(Robot::WaitFor([ui] { return ui->PanelWin->activeSelf(); }, 5.f));
    // The panel is already active at this point; the extra wait gives it time to settle before its
    // button is tapped.
    Robot::WaitSeconds(0.7f);
    ASSERT_TRUE(Robot::TapUI(ui->PanelWin->GetComponent<PanelWin>()->nextBt->gameObject));
    // Reads the instance anew on each poll instead of using m, which may belong to the scene that
    // Next replaces.
    ASSERT_TRUE(
        Robot::WaitFor([] { return GameManage::Instance && GameManage::Instance->pLevel == 2; }, 5.f));
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("Home")));
    ASSERT_TRUE(Robot::WaitFor([] { return SceneManager::ActiveSceneName() == "Menu"; }, 10.f));
    Frames(30);
    button = BirdSortButton();
    ASSERT_NE(button, nullptr);
    // One level won out of 300, where the first visit showed 0/300.
    EXPECT_EQ(button->levelPass->text, "1/300");
    // The 100 coins of a first start plus 25 for the win.
    EXPECT_EQ(FindObjectOfType<MenuPanel>()->coin->text, "125");
    // The statics are cleared by hand because the fixture's later tests share them; an assertion
    // that fails earlier skips this part.
    DataGW::Clear();
    MenuPanel::openMenu = nullptr;
    GM_Utils::loaded = wasLoaded;
    DataPlayer::Reload();
}

// The browser test's way through a first visit: nothing but the moves the robot reports.
TEST_F(BirdSortFromTheHub, ItsRobotsReportedMovesWinLevelOneOnAFirstVisitAndNextGoesOn) {
    PlayerPrefs::Use(nullptr);
    Resources::SetSearchPaths(
        {(std::filesystem::path(__FILE__).parent_path() / "../../../assets").lexically_normal().string()});
    DataPlayer::Reload();
    // The helper does the entering, playing and going on, and reports how far it came; the stuck
    // text in the messages names what it was waiting for.
    const Velmora::Testing::FirstLevelByMoves r = Velmora::Testing::PlayFirstLevelByMoves(BirdSort::Module());
    ASSERT_TRUE(r.entered);
    EXPECT_TRUE(r.won) << "waiting for " << r.stuck;
    EXPECT_EQ(r.paid, 25);
    EXPECT_EQ(r.kinds.count("tap"), 1u);
    EXPECT_TRUE(r.wentOn) << "waiting for " << r.stuck;
}

}  // namespace
