// The real "Tile Master" scene in a clean engine: taps on tiles go through the UI pointer path,
// the tray's layouts and merges run on real frames, and the panels and aids answer as a player
// sees them. Small levels are written to a scratch asset folder searched first.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "ads/ADSManager.h"
#include "games/tilemaster/Board.h"
#include "games/tilemaster/GoalTarget.h"
#include "games/tilemaster/TilemasterRobot.h"
#include "games/tilemaster/TilemasterScene.h"
#include "games/tilemaster/UIController.h"
#include "games/tilemaster/module.h"
#include "games/tilemaster/rules/DealSolver.h"
#include "games/tilemaster/rules/LevelGenerator.h"
#include "games/tilemaster/rules/LevelLoader.h"
#include "games/tilemaster/rules/TiledLevel.h"
#include "hub/ButtonGame.h"
#include "hub/DataGW.h"
#include "hub/GM_Rate.h"
#include "hub/GM_Utils.h"
#include "hub/MenuPanel.h"
#include "hub/ShellScenes.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "platform/robot.h"
#include "platform/scene.h"
#include "tests/platform/engine_fixture.h"
#include "tests/platform/services_test_support.h"
#include "tests/support/hub_entry.h"
#include "tests/support/next_move.h"

namespace Velmora::Tilemaster {
namespace {

// The path is worked out from this source file's own path, three folders up and then into assets,
// so moving the file to another depth breaks it.
std::string ShippedAssets() {
    return (std::filesystem::path(__FILE__).parent_path() / "../../../assets").lexically_normal().string();
}

// A one-row level of `n` tiles, all open.
std::string RowLevel(int n) {
    Level level;
    level.width = n;
    level.height = 1;
    level.layerData = {JoinLayerData(std::vector<int>(static_cast<size_t>(n), 0))};
    return level.ToJsonText();
}

// Fixture shared by the scene tests. A test writes its levels first and then calls Open, which
// fills board, ui and tray; before that the three pointers are null, and Tap or Settle would
// dereference null.
class TilemasterScene : public Testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::Use(nullptr);
        // The scratch folder comes first, so a level written there replaces the shipped one of the
        // same number, while everything else still loads from the shipped assets.
        Resources::SetSearchPaths({assets_.path(), ShippedAssets()});
        ADSManager::ads = nullptr;
        Board::viewLevel = 0;
        Board::dealFor = nullptr;
    }
    void TearDown() override {
        Board::dealFor = nullptr;
        EngineTest::TearDown();
        // GrantVideos points this static at a component of the test's own engine, so it must not
        // be kept past the teardown.
        ADSManager::ads = nullptr;
        Resources::SetSearchPaths({ShippedAssets()});
    }

    void WriteLevel(int level, const std::string& text) {
        assets_.Write(LevelResourceName(level) + ".json", text);
    }

    // Opens the scene as a player who has reached `level`, and lets the fly-in end.
    void Open(int level) {
        // The preferences are written before the scene is built because the board takes its level
        // from them.
        PlayerPrefs::SetInt(Board::kFirstRunKey, 1);
        PlayerPrefs::SetInt(Board::GAME, level);
        {
            BuildScope scope;
            BuildGameScene();
        }
        Frames(45);
        board = Board::Instance;
        ui = board->ui;
        tray = board->goalPanel;
    }
    void GrantVideos() {
        GameObject* o = GameObject::Create("Ads");
        auto* ads = o->AddComponent<ADSManager>();
        ads->canPassReward = true;
        ADSManager::ads = ads;
    }
    // The result of the tap is not checked, so a tap on a refused tile passes quietly; tests that
    // care look at IsReleased or the tray afterwards.
    void Tap(int tile) { Robot::TapUI(board->TileAt(tile)->gameObject, 1); }
    // A timeout after three seconds is not reported here; it shows up when the expectation that
    // follows fails.
    void Settle() {
        Robot::WaitFor([this] { return board->Settled(); }, 3.f);
        Frames(2);
    }

    Testing::ScratchDir assets_;
    Board* board = nullptr;
    UIController* ui = nullptr;
    GoalTarget* tray = nullptr;
};

TEST_F(TilemasterScene, ClearingTheBoardPaysOnceAndNextBuildsTheNextLevel) {
    WriteLevel(7, RowLevel(3));
    WriteLevel(8, RowLevel(6));
    Open(7);
    EXPECT_EQ(ui->levelName->text, "LEVEL 007");
    const int coins = GM_Utils::COIN;
    for (int t = 0; t < 3; ++t) Tap(t);
    ASSERT_TRUE(Robot::WaitFor([this] { return ui->winUI->isShow; }, 2.f));
    EXPECT_EQ(static_cast<int>(GM_Utils::COIN), coins + 100);
    ui->winUI->OnShow();  // a second call while shown pays nothing
    EXPECT_EQ(static_cast<int>(GM_Utils::COIN), coins + 100);
    EXPECT_EQ(ui->winUI->shownCount, 1);

    ASSERT_TRUE(Robot::WaitFor([this] { return ui->winUI->Settled(); }, 2.f));
    ASSERT_TRUE(Robot::TapUI(ui->winUI->buttonNextPlay->gameObject, 2));
    EXPECT_EQ(board->levelCurrent, 8);
    EXPECT_EQ(PlayerPrefs::GetInt(Board::GAME), 8);
    EXPECT_EQ(board->play.TileCount(), 6);
    EXPECT_FALSE(ui->winUI->gameObject->activeSelf());
}

TEST_F(TilemasterScene, TheSeventhTileWithoutATripleLosesOnceAndFurtherTapsAreIgnored) {
    WriteLevel(4, RowLevel(21));
    Open(4);
    std::vector<int> kinds;
    // Three rounds of kinds 11 to 17 put seven different kinds on tiles 0 to 6, so the first seven
    // taps cannot form a triple.
    for (int k = 0; k < 3; ++k)
        for (int kind = 11; kind <= 17; ++kind) kinds.push_back(kind);
    board->Redeal(kinds);
    for (int t = 0; t < 6; ++t) Tap(t);
    Settle();
    EXPECT_FALSE(ui->loseUI->isShow);
    Tap(6);
    Tap(7);  // the tray is full: ignored
    EXPECT_FALSE(board->play.Tile(7).IsReleased);
    ASSERT_TRUE(Robot::WaitFor([this] { return ui->loseUI->isShow; }, 1.f));
    Frames(60);
    EXPECT_EQ(ui->loseUI->shownCount, 1);
}

TEST_F(TilemasterScene, ASeventhTileThatCompletesATripleMerges) {
    WriteLevel(4, RowLevel(21));
    Open(4);
    // Four lone kinds, then a pair and its third as the seventh.
    board->Redeal({11, 12, 13, 14, 16, 16, 16, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 15, 17, 17, 17});
    for (int t = 0; t < 7; ++t) Tap(t);
    Settle();
    EXPECT_FALSE(ui->loseUI->isShow);
    // Seven tiles went in and the three of kind 16 merged, so 7 - 3 = 4 stay in the tray.
    // numberTiles still counts those four along with the 14 on the board: 21 - 3 = 18.
    EXPECT_EQ(board->play.GoalTray().Count(), 4);
    EXPECT_EQ(board->numberTiles(), 18);
}

TEST_F(TilemasterScene, PutBackCostsAFreeTurnThenAVideoAndNeverUndoesAMerge) {
    GrantVideos();
    WriteLevel(4, RowLevel(12));
    Open(4);
    board->Redeal({11, 11, 11, 12, 13, 14, 12, 12, 13, 13, 14, 14});
    // Right after a merge: the inactive colour, the popup, and the count kept.
    for (int t = 0; t < 3; ++t) Tap(t);
    Settle();
    ui->CheckPutbackButton();
    EXPECT_EQ(ui->putbackImg->color, ui->putbackInactive);
    ui->PutbackButton();
    EXPECT_TRUE(ui->cannotbackthismovment->gameObject->activeSelf());
    EXPECT_EQ(ui->putbackTimes, 3);
    ui->cannotbackthismovment->Close();  // its veil holds the pointer while it shows
    Frames(40);

    // Three free put-backs, the label going 2, 1, "Ad"; the fourth is paid by a video.
    for (int round = 0; round < 4; ++round) {
        // Rounds 0 to 3 tap tiles 3, 4, 5 and 3 again. Each tile is back on the board before the
        // next tap, so the tray holds one tile at a time and no merge can block the put-back.
        Tap(3 + round % 3);
        Settle();
        EXPECT_TRUE(board->play.CanPutBack());
        ui->PutbackButton();
        Frames(3);
        Settle();
        EXPECT_FALSE(board->play.Tile(3 + round % 3).IsReleased) << round;
        const char* labels[] = {"2", "1", "Ad", "Ad"};
        EXPECT_EQ(ui->putbackText->text, labels[round]) << round;
    }
    // The count went 3, 2, 1, 0 over the first three rounds; the fourth, paid by a video, leaves
    // it at 0 instead of taking it below.
    EXPECT_EQ(ui->putbackTimes, 0);
    EXPECT_EQ(board->play.GoalTray().Count(), 0);
}

TEST_F(TilemasterScene, TheExtraSlotHoldsAnEighthTileUntilTheNextLevel) {
    GrantVideos();
    WriteLevel(4, RowLevel(24));
    WriteLevel(5, RowLevel(3));
    Open(4);
    std::vector<int> kinds;
    // Eight kinds, one each on tiles 0 to 7: with seven slots the seventh tap would lose, and with
    // eight the loss waits for the next tap.
    for (int k = 0; k < 3; ++k)
        for (int kind = 11; kind <= 18; ++kind) kinds.push_back(kind);
    board->Redeal(kinds);
    tray->AddNewSlot();
    Frames(3);
    EXPECT_EQ(tray->Slot(), 8);
    EXPECT_FALSE(tray->AddNewSlotBtn->activeSelf());
    for (int t = 0; t < 7; ++t) Tap(t);
    Settle();
    EXPECT_FALSE(ui->loseUI->isShow);
    Tap(7);
    EXPECT_EQ(board->play.GoalTray().Count(), 8);
    ASSERT_TRUE(Robot::WaitFor([this] { return ui->loseUI->isShow; }, 1.f));

    ui->loseUI->gameObject->SetActive(false);
    // Moves on without the win panel. The new level number has to be set before GenerateLevel,
    // which builds that level and brings the tray back to seven slots.
    board->SetPLevel(5);
    PoolingSystem::Instance()->ResetPool();
    board->GenerateLevel();
    EXPECT_EQ(tray->Slot(), 7);
    EXPECT_TRUE(tray->AddNewSlotBtn->activeSelf());
}

TEST_F(TilemasterScene, ReviveEmptiesMostOfTheTrayAndTheLevelCanStillBeWon) {
    WriteLevel(4, RowLevel(21));
    Open(4);
    std::vector<int> kinds;
    for (int k = 0; k < 3; ++k)
        for (int kind = 11; kind <= 17; ++kind) kinds.push_back(kind);
    board->Redeal(kinds);
    for (int t = 0; t < 7; ++t) Tap(t);
    ASSERT_TRUE(Robot::WaitFor([this] { return ui->loseUI->isShow; }, 1.f));
    Frames(40);
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("ReviveButton"), 2));
    ASSERT_TRUE(Robot::WaitFor([this] { return !ui->loseUI->isShow; }, 2.f));
    Robot::WaitSeconds(2.f);
    EXPECT_LE(board->play.GoalTray().Count(), 2);
    // Tiles leave by threes when they merge, so a count that is not a multiple of three could not
    // be cleared to the end.
    EXPECT_EQ(board->numberTiles() % 3, 0);
    // Whatever is left is cleared by taps.
    for (int guard = 0; guard < 30 && !ui->winUI->isShow; ++guard) {
        // The first scan takes the lowest open tile whose kind the tray already holds, since
        // completing those kinds frees slots; the second falls back to the lowest open tile of
        // whatever kind. In both, the open < 0 test stops at the first match.
        int open = -1;
        for (int t = 0; t < board->play.TileCount() && open < 0; ++t)
            if (board->play.CheckPick(t) == PickRefusal::None &&
                board->play.GoalTray().CountOfKind(board->play.Tile(t).ID) > 0)
                open = t;
        for (int t = 0; t < board->play.TileCount() && open < 0; ++t)
            if (board->play.CheckPick(t) == PickRefusal::None) open = t;
        if (open < 0) break;
        Tap(open);
        Settle();
    }
    EXPECT_TRUE(ui->winUI->isShow);
}

TEST_F(TilemasterScene, TheFirstLevelsHandTakesOnlyItsTileWalkingBackwards) {
    // No level file is written here, so the shipped level 1 loads. Its hand starts at the highest
    // tile number and counts down.
    Open(1);
    ASSERT_TRUE(Board::IsTutorial);
    const int last = board->play.TileCount() - 1;
    EXPECT_EQ(board->play.TutorialTile(), last);
    EXPECT_TRUE(board->handTutorial->activeInHierarchy());
    Tap(last - 1);  // not the hand's tile (covered or not, it is refused)
    EXPECT_FALSE(board->play.Tile(last - 1).IsReleased);
    Tap(last);
    EXPECT_TRUE(board->play.Tile(last).IsReleased);
    EXPECT_EQ(board->play.TutorialTile(), last - 1);
}

TEST_F(TilemasterScene, ALevelWithoutAFileSaysSoAndOffersHome) {
    Testing::LogCapture log;
    Open(201);
    EXPECT_FALSE(board->Built());
    EXPECT_TRUE(ui->missingLevel->activeSelf());
    EXPECT_NE(ui->missingText->text.find("Level 201"), std::string::npos);
    EXPECT_TRUE(log.Has(Log::Level::Error, "Level/201"));
    EXPECT_EQ(ui->levelName->text, "LEVEL 201");
}

TEST_F(TilemasterScene, LevelThreeOffersTheRatePromptWhileItMayBeOffered) {
    WriteLevel(3, RowLevel(3));
    // The flag is static and is set when the prompt opens, so it is cleared for a known start.
    // ResetGame further down then finds it true and leaves the prompt closed.
    GM_Utils::SHOWRATEME = false;
    Open(3);
    ASSERT_NE(ui->ratebox, nullptr);
    EXPECT_TRUE(ui->ratebox->gameObject->activeSelf());
    EXPECT_TRUE(GM_Utils::SHOWRATEME);  // opened once: not again in this run
    ui->ratebox->gameObject->SetActive(false);
    ui->ResetGame();
    EXPECT_FALSE(ui->ratebox->gameObject->activeSelf());
}

TEST_F(TilemasterScene, TheTestMapPlaysAsLevelOneAndStoresOne) {
    PlayerPrefs::SetInt(Board::kFirstRunKey, 1);
    PlayerPrefs::SetInt(Board::GAME, 40);
    {
        BuildScope scope;
        BuildGameScene();
        // Open is not used because it runs frames at once, and isTest has to be set on the built
        // board before its first frame. The stored level 40 makes the change to 1 visible.
        FindObjectOfType<Board>()->isTest = true;
    }
    Frames(45);
    EXPECT_EQ(PlayerPrefs::GetInt(Board::GAME), 1);
    const auto map = ParseTiledLevel(Testing::ReadBytes(TiledFilePath(ShippedAssets(), 1)), "Tiled/lvl1");
    ASSERT_TRUE(map.ok()) << map.error;
    EXPECT_EQ(Board::Instance->play.TileCount(), TileLayout::FromLevel(*map.level).Count());
    EXPECT_TRUE(Board::IsTutorial);
}

TEST_F(TilemasterScene, FromTheHubsButtonToAWinAndHomeTheHubShowsTheNewLevelAndCoins) {
    const GameModule& module = Module();
    Velmora::Testing::ListOnlyInHub(module);
    RegisterScenes();
    // This flag, like openMenu and the DataGW state cleared at the end, lives outside the scenes,
    // so it is put back for the tests that follow.
    const bool wasLoaded = GM_Utils::loaded;
    GM_Utils::Load();  // a first start
    const int coins = GM_Utils::COIN;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Frames(30);
    // The button is looked up afresh at each call, because loading a scene replaces its objects
    // and a kept pointer would not survive the trip to the game and back.
    auto button = [] {
        for (ButtonGame* b : FindObjectsOfType<ButtonGame>())
            if (b->gameD.name == kSceneName) return b;
        return static_cast<ButtonGame*>(nullptr);
    };
    ASSERT_NE(button(), nullptr);
    button()->Enter();
    ASSERT_TRUE(Robot::WaitFor([] { return SceneManager::ActiveSceneName() == kSceneName; }, 10.f));
    ASSERT_TRUE(Robot::WaitFor([] { return Board::Instance && Board::Instance->Built(); }, 5.f));
    board = Board::Instance;
    ui = board->ui;
    Settle();
    ASSERT_EQ(board->levelCurrent, 1);
    // Level 1: the hand's tile each time.
    for (int guard = 0; guard < 20 && board->play.TutorialTile() >= 0; ++guard) {
        // TutorialTile is read again each round: it drops by one with each accepted tap and turns
        // negative once the hand has nothing left to point at.
        Tap(board->play.TutorialTile());
        Settle();
    }
    ASSERT_TRUE(Robot::WaitFor([this] { return ui->winUI->Settled(); }, 3.f));
    ASSERT_TRUE(Robot::TapUI(ui->winUI->buttonNextPlay->gameObject, 2));
    ASSERT_TRUE(Robot::WaitFor([this] { return board->Built() && board->levelCurrent == 2; }, 5.f));
    ASSERT_TRUE(MenuPanel::openMenu);
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("HomeButton")));
    ASSERT_TRUE(Robot::WaitFor([] { return SceneManager::ActiveSceneName() == "Menu"; }, 10.f));
    Frames(30);
    ASSERT_NE(button(), nullptr);
    EXPECT_EQ(button()->levelPass->text, "2/200");
    EXPECT_EQ(FindObjectOfType<MenuPanel>()->coin->text, std::to_string(coins + 100));
    DataGW::Clear();
    MenuPanel::openMenu = nullptr;
    GM_Utils::loaded = wasLoaded;
}

TEST_F(TilemasterScene, TheRobotWinsShippedLevelsThroughTheScene) {
    RegisterScenes();
    std::ostringstream out;
    RobotOptions options;
    options.firstLevel = 1;
    options.lastLevel = 4;
    // Autoplay opens the scene itself, so registering the scenes is enough and Open is not called.
    // A return of 0 goes with all four levels won.
    EXPECT_EQ(Autoplay(options, out), 0) << out.str();
    EXPECT_NE(out.str().find("4/4 levels won"), std::string::npos) << out.str();
}

TEST_F(TilemasterScene, TheRobotTurnsToTheAidsOnADealThatCannotBeWonWithoutThem) {
    // A tower of twelve taken from the top, four kinds in turn: seven picks hold no triple.
    Level level;
    level.width = level.height = 1;
    level.layerData.assign(12, "0");
    WriteLevel(4, level.ToJsonText());
    std::vector<int> kinds;
    // Layers are listed from the bottom, so the picks run from tile 11 down: 14, 13, 12, 11, 14,
    // 13, 12. That is two each of 12, 13 and 14 plus one 11, seven tiles without a triple.
    for (int i = 0; i < 12; ++i) kinds.push_back(11 + i % 4);
    ASSERT_FALSE(SolveDeal(TileLayout::FromLevel(level), kinds).winnable());
    // The kinds are captured by value because the static function stays set until TearDown, after
    // this local vector is gone. A board of another size gets an empty list.
    Board::dealFor = [kinds](int, int tiles) { return tiles == 12 ? kinds : std::vector<int>{}; };
    GrantVideos();
    RegisterScenes();
    std::ostringstream out;
    RobotOptions options;
    options.firstLevel = options.lastLevel = 4;
    Autoplay(options, out);
    EXPECT_NE(out.str().find("1/1 levels won"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("judged unwinnable without aids"), std::string::npos) << out.str();
}

// The browser test's way through a first visit: nothing but the moves the robot reports.
TEST_F(TilemasterScene, ItsRobotsReportedMovesWinLevelOneOnAFirstVisitAndNextGoesOn) {
    const Velmora::Testing::FirstLevelByMoves r = Velmora::Testing::PlayFirstLevelByMoves(Module());
    ASSERT_TRUE(r.entered);
    EXPECT_TRUE(r.won) << "waiting for " << r.stuck;
    EXPECT_EQ(r.paid, 100);
    EXPECT_EQ(r.kinds.count("tap"), 1u);
    EXPECT_TRUE(r.wentOn) << "waiting for " << r.stuck;
}

}  // namespace
}  // namespace Velmora::Tilemaster
