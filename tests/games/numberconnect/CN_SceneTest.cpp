// The real scene: file numbering and geometry, the chain drawn by a finger, undo and the guided
// mode through the buttons, hints (free ones first), the win and its coins, next level rules, the
// level select's chapters and locks, the rate prompt on replay, skins, bad files and the robot.
#include <gtest/gtest.h>

#include <sstream>

#include "games/numberconnect/CN_Art.h"
#include "games/numberconnect/CN_LevelSelectUI.h"
#include "games/numberconnect/module.h"
#include "games/numberconnect/rules/CN_Limits.h"
#include "hub/GM_Rate.h"
#include "hub/Toast.h"
#include "platform/physics.h"
#include "platform/time.h"
#include "tests/games/numberconnect/CN_SceneFixture.h"

namespace Velmora::ChainsNumber::Testing {
namespace {

using Velmora::Testing::LogCapture;

// 3 x 3 snake with 1, 5 and 9 given: 1 2 3 / 6 5 4 / 7 8 9.
const std::vector<std::pair<int, int>> kSnakePath{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1},
                                                  {0, 1}, {0, 2}, {1, 2}, {2, 2}};

TEST_F(CN_Scene, LevelFilesAreNumberedFromFive) {
    WriteLevel(1, Drawn(2, 2, {-1, 2, 4, 3}));
    WriteLevel(kLevelCount, Drawn(3, 1, {-1, 2, 3}));
    Open(1);
    EXPECT_EQ(LevelResourceName(1), "numberschain/Data/lvl5");
    EXPECT_EQ(manager->LevelCurrent.col, 2);
    CN_GameManager::pUnlocked = kLevelCount;
    CN_GameManager::pLevel = kLevelCount;
    manager->Setup(false, false);
    EXPECT_EQ(LevelResourceName(kLevelCount), "numberschain/Data/lvl400");
    EXPECT_EQ(manager->LevelCurrent.col, 3);
    EXPECT_EQ(manager->LevelCurrent.row, 1);
}

TEST_F(CN_Scene, GeometryBoardAndCameraOfAFiveByFiveGrid) {
    std::vector<int> cells(25);
    for (int i = 0; i < 25; ++i) cells[i] = i + 1;
    cells[0] = -1;
    cells[23] = cells[24] = 0;  // two blocked cells: 23 open, 22 links
    cells[22] = -23;
    WriteLevel(3, Drawn(5, 5, cells));
    Open(3, 100);
    manager->Setup(false, false);  // with sizeOfPoint 100 from the start
    const Vec3 first = At(0, 0)->transform().position(), last = At(4, 4)->transform().position();
    EXPECT_NEAR(first.x, -2.0f, 1e-4f);
    EXPECT_NEAR(first.y, 2.2f, 1e-4f);
    EXPECT_NEAR(last.x, 2.0f, 1e-4f);
    EXPECT_NEAR(last.y, -1.8f, 1e-4f);
    EXPECT_NEAR(manager->boardSr->size().x, 17.0f, 1e-4f);
    EXPECT_NEAR(manager->boardSr->size().y, 16.75f, 1e-4f);
    EXPECT_EQ(ui->countNumberText->text, "MAX: 23");
    EXPECT_EQ(manager->countNumber, 22);
    EXPECT_EQ(ui->pLevelText->text, "LEVEL 3");
    // 1080 x 1920: 5 columns give about 4.89, raised to 12; 20 columns about 19.56, lowered to 16.
    EXPECT_FLOAT_EQ(Camera::main->orthographicSize, 12.f);
    std::vector<int> wide(20);
    for (int i = 0; i < 20; ++i) wide[i] = i == 0 ? -1 : i == 19 ? -20 : i + 1;
    WriteLevel(4, Drawn(20, 1, wide));
    CN_GameManager::pLevel = 4;
    manager->Setup(false, false);
    EXPECT_FLOAT_EQ(Camera::main->orthographicSize, 16.f);
}

TEST_F(CN_Scene, AFingerDrawsTheChainUnderTheStepRule) {
    WriteLevel(3, Snake());
    Open(3);
    // Two columns away: nothing; the blank neighbour takes 2, with its line point and the trailing
    // point gone after the lift.
    Robot::Tap(ScreenAt(2, 0));
    EXPECT_EQ(manager->stackPoints.size(), 1u);
    EXPECT_EQ(manager->line->positionCount(), 1);
    Stroke({{0, 0}, {1, 0}});
    EXPECT_EQ(At(1, 0)->GetNumberNow(), 2);
    EXPECT_EQ(manager->line->positionCount(), 2);
    EXPECT_EQ(ui->pMovementText->text, "1");
    // Held: the line ends at the finger while pressed (a trailing point).
    Robot::Press(ScreenAt(1, 0));
    EXPECT_EQ(manager->line->positionCount(), 3);
    Robot::MoveTo(ScreenAt(2, 0));
    EXPECT_EQ(At(2, 0)->GetNumberNow(), 3);
    EXPECT_EQ(manager->line->positionCount(), 4);
    // The given 5 out of turn is refused; the blank (2, 1) takes 4, and then 5 is met.
    Robot::MoveTo(ScreenAt(1, 1));
    EXPECT_EQ(manager->stackPoints.size(), 3u);
    Robot::MoveTo(ScreenAt(2, 1));
    Robot::MoveTo(ScreenAt(1, 1));
    EXPECT_EQ(manager->stackPoints.size(), 5u);
    Robot::Release(ScreenAt(1, 1));
    EXPECT_EQ(manager->line->positionCount(), 5);
    // The given 1 already in the chain cannot be entered again.
    Stroke({{1, 1}, {0, 0}});
    EXPECT_EQ(manager->stackPoints.size(), 5u);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, -1, 5, 4, -1, -1, 9}));
}

TEST_F(CN_Scene, PressOnAButtonDrawsNothing) {
    WriteLevel(3, Snake());
    Open(3);
    Robot::Press(Robot::ScreenOfUI(ui->hintBtn->transform()));
    Robot::MoveTo(ScreenAt(1, 0));
    Robot::Release(ScreenAt(1, 0));
    EXPECT_EQ(manager->stackPoints.size(), 1u);
    EXPECT_EQ(manager->line->positionCount(), 1);
}

TEST_F(CN_Scene, UndoButtonBlanksTheNewestCell) {
    WriteLevel(3, Snake());
    Open(3);
    Stroke({{0, 0}, {1, 0}, {2, 0}});
    ASSERT_EQ(manager->stackPoints.size(), 3u);
    ASSERT_TRUE(Robot::TapUI(ui->previousBtn->gameObject));
    EXPECT_EQ(At(2, 0)->GetNumberNow(), -1);
    EXPECT_EQ(manager->stackPoints.size(), 2u);
    EXPECT_EQ(manager->line->positionCount(), 2);
    EXPECT_EQ(manager->countNumber, 7);
    EXPECT_EQ(ui->pMovementText->text, "1");
    ASSERT_TRUE(Robot::TapUI(ui->previousBtn->gameObject));
    LogCapture log;
    ASSERT_TRUE(Robot::TapUI(ui->previousBtn->gameObject));  // only cell 1 left: nothing changes
    EXPECT_TRUE(log.Has(Log::Level::Debug, "You cannot back this movement"));
    EXPECT_EQ(Shown(), (std::vector<int>{1, -1, -1, -1, 5, -1, -1, -1, 9}));
    EXPECT_EQ(manager->line->positionCount(), 1);
}

TEST_F(CN_Scene, LevelOneIsGuidedByTheHand) {
    WriteLevel(1, Snake());
    Open(1);
    EXPECT_TRUE(CONFIG::isInTutorial);
    ASSERT_TRUE(manager->handTutorial->gameObject->activeSelf());
    EXPECT_NEAR(Vec3::Distance(manager->handTutorial->target, At(1, 0)->transform().position()), 0, 1e-4f);
    // The diagonal blank is fine by the step rule but not the solution: refused.
    Stroke({{0, 0}, {1, 1}});
    Stroke({{0, 0}, {0, 1}});
    EXPECT_EQ(manager->stackPoints.size(), 1u);
    Stroke({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(manager->stackPoints.size(), 3u);
    EXPECT_NEAR(Vec3::Distance(manager->handTutorial->from, At(2, 0)->transform().position()), 0, 1e-4f);
    ASSERT_TRUE(Robot::TapUI(ui->previousBtn->gameObject));  // undo does nothing while guided
    EXPECT_EQ(manager->stackPoints.size(), 3u);
    Stroke({{2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 2}});
    EXPECT_FALSE(manager->handTutorial->gameObject->activeSelf());
    EXPECT_TRUE(Robot::WaitFor([this] { return ui->win->isShowing; }, 1.0f));
}

TEST_F(CN_Scene, HintsSpendFreeOnesFirstThenAskForAVideo) {
    WriteLevel(3, Snake());
    Open(3);
    PlayerPrefs::SetInt(CN_GameManager::HINTKEY, 1);
    CN_GameManager::SetHINT(1);
    ui->UpdateHint(1);
    EXPECT_TRUE(ui->pHintNumber->activeSelf());
    EXPECT_FALSE(ui->pIconAdHint->activeSelf());
    Stroke({{0, 0}, {1, 0}, {2, 0}, {2, 1}});
    // The free hint: the chain back to cell 1, then only the solution; the count saved.
    ASSERT_TRUE(Robot::TapUI(ui->hintBtn->gameObject));
    EXPECT_EQ(PlayerPrefs::GetInt(CN_GameManager::HINTKEY), 0);
    EXPECT_TRUE(ui->pIconAdHint->activeSelf());
    EXPECT_FALSE(ui->pHintNumber->activeSelf());
    EXPECT_EQ(manager->stackPoints.size(), 1u);
    EXPECT_EQ(Shown(), (std::vector<int>{1, -1, -1, -1, 5, -1, -1, -1, 9}));
    EXPECT_TRUE(CONFIG::isInTutorial);
    EXPECT_TRUE(manager->handTutorial->gameObject->activeSelf());
    Stroke({{0, 0}, {1, 1}});
    EXPECT_EQ(manager->stackPoints.size(), 1u);
    // A second hint in the same level does nothing and costs nothing.
    ASSERT_TRUE(Robot::TapUI(ui->hintBtn->gameObject));
    EXPECT_EQ(PlayerPrefs::GetInt(CN_GameManager::HINTKEY), 0);

    // Next level, no free hint left: a video pays for it; without an ad service, the message.
    CN_GameManager::pLevel = 4;
    WriteLevel(4, Snake());
    manager->Setup(false, false);
    ASSERT_TRUE(Robot::TapUI(ui->hintBtn->gameObject));
    EXPECT_FALSE(CONFIG::isInTutorial);
    ASSERT_NE(Toast::Instance, nullptr);
    EXPECT_EQ(Toast::Instance->toastText->text, "ADS is not available");
    GrantVideos();
    ASSERT_TRUE(Robot::TapUI(ui->hintBtn->gameObject));
    Frames(3);
    EXPECT_TRUE(CONFIG::isInTutorial);
    EXPECT_EQ(PlayerPrefs::GetInt(CN_GameManager::HINTKEY), 0);
}

TEST_F(CN_Scene, TheLastLinkWinsAfterADelayWithFiftyCoinsAndDoubleCoinsGoOn) {
    WriteLevel(3, Snake());
    WriteLevel(4, Snake());
    Open(3);
    const int coins = GM_Utils::COIN;
    Stroke(kSnakePath);
    EXPECT_FALSE(ui->win->gameObject->activeSelf());
    Robot::WaitSeconds(0.2f);
    EXPECT_FALSE(manager->win);
    Robot::WaitSeconds(0.15f);
    EXPECT_TRUE(manager->win);
    EXPECT_TRUE(ui->win->isShowing);
    EXPECT_EQ(manager->line->positionCount(), 9);  // no trailing point left over
    EXPECT_EQ(static_cast<int>(GM_Utils::COIN), coins + kWinCoins);
    // The double-coin video: 100 in all, then the next level.
    GrantVideos();
    Robot::WaitSeconds(0.8f);
    ASSERT_TRUE(Robot::TapUI(ui->win->btn.front()->gameObject));
    Frames(3);
    EXPECT_EQ(static_cast<int>(GM_Utils::COIN), coins + 2 * kWinCoins);
    EXPECT_EQ(CN_GameManager::pLevel, 4);
    EXPECT_FALSE(ui->win->gameObject->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt(CN_GameManager::MAXKEY), 4);
}

TEST_F(CN_Scene, AnUndoDuringTheWinDelayTakesTheWinBack) {
    WriteLevel(3, Snake());
    Open(3);
    Stroke(kSnakePath);
    ASSERT_TRUE(Robot::TapUI(ui->previousBtn->gameObject));
    Robot::WaitSeconds(0.5f);
    EXPECT_FALSE(manager->win);
    EXPECT_FALSE(ui->win->gameObject->activeSelf());
    EXPECT_EQ(manager->stackPoints.size(), 8u);
    Stroke({{1, 2}, {2, 2}});  // the last link again: now it wins
    EXPECT_TRUE(Robot::WaitFor([this] { return ui->win->isShowing; }, 1.0f));
}

TEST_F(CN_Scene, NextLevelRules) {
    const struct {
        int unlocked, played, next, savedAfter;
    } cases[] = {
        {50, 10, 11, 50},     // an old level: the following one, the saved progress kept
        {10, 10, 11, 11},     // the newest level: the next one unlocked and saved
        {396, 396, 396, 396}  // the last level stays the last
    };
    for (const auto& c : cases) {
        WriteLevel(c.played, Snake());
        WriteLevel(std::min(c.next, kLevelCount), Snake());
        Open(c.unlocked);
        CN_GameManager::pLevel = c.played;
        manager->Setup(false, false);
        Stroke(kSnakePath);
        ASSERT_TRUE(Robot::WaitFor([this] { return ui->win->isShowing; }, 1.0f));
        Robot::WaitSeconds(0.8f);
        ASSERT_TRUE(Robot::TapUI(ui->win->btn.back()->gameObject));
        Frames(2);
        EXPECT_EQ(CN_GameManager::pLevel, c.next) << c.played;
        EXPECT_EQ(PlayerPrefs::GetInt(CN_GameManager::MAXKEY), c.savedAfter) << c.played;
        EXPECT_EQ(manager->stackPoints.size(), 1u);
        Reset();
    }
}

TEST_F(CN_Scene, LevelSelectChaptersAndLockedLevels) {
    const struct { int playing, chapter; } cases[] = {{30, 0}, {31, 1}, {396, 13}};
    for (const auto& c : cases) {
        Open(c.playing);
        ui->OnOpenLevelUI();
        Frames(2);
        EXPECT_EQ(ui->levelselect->pages.current, c.chapter) << c.playing;
        EXPECT_EQ(ui->levelselect->pages.pages, 14);
        Reset();
    }
    Open(35);
    ui->OnOpenLevelUI();
    Frames(2);
    CN_LevelSelectUI* select = ui->levelselect;
    // Previous from the second chapter, twice: the first, then round to the last.
    select->previous->Click();
    select->previous->Click();
    EXPECT_EQ(select->pages.current, 13);
    int shown = 0;
    for (Kit::LevelButton* b : select->buttons) shown += b->gameObject->activeSelf();
    EXPECT_EQ(shown, 6);
    EXPECT_EQ(select->buttons.front()->ID, 391);
    EXPECT_EQ(select->buttons[5]->ID, 396);
    EXPECT_TRUE(!select->buttons.front()->Open());
    EXPECT_TRUE(select->buttons.front()->transform().Find("Lock")->gameObject->activeSelf());
    // A locked level refuses the click; an unlocked one is played and the select closes.
    ASSERT_TRUE(Robot::TapUI(select->buttons.front()->gameObject));
    EXPECT_EQ(CN_GameManager::pLevel, 35);
    EXPECT_TRUE(select->gameObject->activeSelf());
    select->next->Click();
    select->next->Click();  // chapter 2: 31..60
    ASSERT_TRUE(Robot::TapUI(select->buttons[1]->gameObject));
    EXPECT_EQ(CN_GameManager::pLevel, 32);
    EXPECT_FALSE(select->gameObject->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt(CN_GameManager::MAXKEY), 35);
}

TEST_F(CN_Scene, ReplayAtLevelThreeOpensTheRatePromptOnce) {
    GM_Utils::SHOWRATEME = false;
    WriteLevel(3, Snake());
    Open(3);
    auto prompts = [] {
        int open = 0;
        for (GM_Rate* r : FindObjectsOfType<GM_Rate>()) open += r->gameObject->activeSelf();
        return open;
    };
    // The level start itself opens the scene's rate box; put it away.
    ASSERT_EQ(prompts(), 1);
    for (GM_Rate* r : FindObjectsOfType<GM_Rate>()) r->gameObject->SetActive(false);
    GM_Utils::SHOWRATEME = false;
    ASSERT_TRUE(Robot::TapUI(ui->replayBtn->gameObject));
    Frames(3);
    EXPECT_EQ(prompts(), 1);
    EXPECT_TRUE(GM_Utils::SHOWRATEME);
    for (GM_Rate* r : FindObjectsOfType<GM_Rate>()) r->gameObject->SetActive(false);
    ASSERT_TRUE(Robot::TapUI(ui->replayBtn->gameObject));
    Frames(3);
    EXPECT_EQ(prompts(), 0);
}

TEST_F(CN_Scene, FirstRunValuesAndTheSavedSkin) {
    PlayerPrefs::DeleteAll();
    {
        BuildScope scope;
        BuildGameScene();
    }
    manager = FindObjectOfType<CN_GameManager>();
    ui = FindObjectOfType<CN_UIController>();
    Frames(3);
    EXPECT_EQ(PlayerPrefs::GetInt(kGameKey), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(CN_GameManager::LEVELKEY), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(CN_GameManager::MAXKEY), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(CN_GameManager::HINTKEY), 5);
    EXPECT_EQ(PlayerPrefs::GetString(CN_GameManager::BackgroundKey), "0");
    EXPECT_EQ(PlayerPrefs::GetString(CN_GameManager::SkinButton), "Dark");
    EXPECT_EQ(ui->pHintText->text, "5");
    // The picker saves a skin and a background; a new scene wears them from the start.
    manager->SetSkin("Sunset", "3");
    EXPECT_EQ(PlayerPrefs::GetString(CN_GameManager::SkinButton), "Sunset");
    EXPECT_EQ(PlayerPrefs::GetString(CN_GameManager::BackgroundKey), "3");
    const Skin* sunset = manager->GetSkinButton("Sunset");
    EXPECT_EQ(ui->homeBtn->sprite, sunset->skin.homBtn);
    Reset();
    {
        BuildScope scope;
        BuildGameScene();
    }
    Frames(3);
    manager = FindObjectOfType<CN_GameManager>();
    ui = FindObjectOfType<CN_UIController>();
    EXPECT_EQ(ui->previousBtn->sprite, manager->GetSkinButton("Sunset")->skin.backBtn);
    EXPECT_EQ(ui->backgroundImage->sprite, Art::Background(3));
    // The store button's picker: a tap on a skin or a background wears and saves it.
    ASSERT_TRUE(Robot::TapUI(ui->storeBtn->gameObject));
    Frames(15);
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("SkinMint")));
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("Background1")));
    EXPECT_EQ(PlayerPrefs::GetString(CN_GameManager::SkinButton), "Mint");
    EXPECT_EQ(PlayerPrefs::GetString(CN_GameManager::BackgroundKey), "1");
    EXPECT_EQ(ui->hintBtn->sprite, manager->GetSkinButton("Mint")->skin.hintBtn);
    EXPECT_EQ(ui->backgroundImage->sprite, Art::Background(1));
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("DoneButton")));
    EXPECT_FALSE(ui->store->gameObject->activeSelf());
    // An unknown skin name wears the first skin; a bad background index the first picture.
    EXPECT_EQ(manager->GetSkinButton("Neon")->skinName, "Dark");
    manager->SetSkin("Neon", "x");
    EXPECT_EQ(ui->backgroundImage->sprite, Art::Background(0));
}

TEST_F(CN_Scene, BadLevelFilesAreLoggedAndTheGameStaysUsable) {
    WriteLevelText(3, "{\"col\": 3, \"row\": ");
    WriteLevel(4, Snake());
    LogCapture log;
    Open(3);
    EXPECT_TRUE(log.Has(Log::Level::Error, "Error: "));
    EXPECT_FALSE(manager->loadError.empty());
    EXPECT_TRUE(manager->listPoints.empty());
    Robot::Tap(Robot::ScreenOfWorld({0, 0}));  // input on an empty board is harmless
    ASSERT_TRUE(Robot::TapUI(ui->previousBtn->gameObject));
    ASSERT_TRUE(Robot::TapUI(ui->hintBtn->gameObject));
    EXPECT_EQ(PlayerPrefs::GetInt(CN_GameManager::HINTKEY), 5);  // nothing to hint: nothing spent
    CN_GameManager::pLevel = 4;
    manager->Setup(false, false);
    EXPECT_TRUE(manager->loadError.empty());
    EXPECT_EQ(manager->listPoints.size(), 9u);
    EXPECT_EQ(PlayerPrefs::GetInt(CN_GameManager::MAXKEY), 3);
}

TEST_F(CN_Scene, TheRobotWinsShippedLevelsThroughTheScene) {
    RegisterScenes();
    RobotOptions o;
    o.firstLevel = 1;
    o.lastLevel = 4;  // the guided levels, the rate prompt of level 3
    GM_Utils::SHOWRATEME = false;
    std::ostringstream out;
    EXPECT_EQ(Module().autoplay(o, out), 0) << out.str();
    EXPECT_NE(out.str().find("4/4 levels won"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace Velmora::ChainsNumber::Testing
