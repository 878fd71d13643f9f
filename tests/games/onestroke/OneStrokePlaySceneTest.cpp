// Drawing the stroke in the real scene: the figure on screen, steps under the step rule with
// the finger, one-way edges, undo, the win and what it pays, hints and the progress keys.
#include <gtest/gtest.h>

#include "games/onestroke/rules/OneStroke_Layout.h"
#include "hub/Toast.h"
#include "platform/audio.h"
#include "platform/time.h"
#include "tests/games/onestroke/OneStrokeSceneFixture.h"

namespace Velmora::OneStroke::Testing {
namespace {

using TestLevels::E;

std::vector<std::string> Ids(std::initializer_list<const char*> ids) {
    return {ids.begin(), ids.end()};
}

TEST_F(OneStrokeScene, TheFigureShowsBadgesArrowsAndTheLevelsLineColour) {
    // A-B drawn 3 times, C-D listed twice (1 then 2), A-C one way, B-D plain.
    WriteLevel(1,
               E("A", "B", 3) + "," + E("D", "C", 1) + "," + E("C", "D", 2) + "," + E("A", "C", 1, true) +
                   "," + E("B", "D"),
               "ff0000");
    Open(1);
    auto* pool = OneStroke_Pooling::Instance;
    ASSERT_EQ(pool->repeatBoxes.inUse(), 2u);  // A-B and C-D: one badge per pair
    auto* ab = manager->repeatBoxes[0][1];
    ASSERT_TRUE(ab && ab == manager->repeatBoxes[1][0]);
    EXPECT_EQ(ab->Shown(), 3);
    const Vec2 a = manager->listBalls["A"]->GetPosition(), b = manager->listBalls["B"]->GetPosition();
    EXPECT_NEAR(ab->transform().position().x, (a.x + b.x) / 2, 1e-5f);
    EXPECT_EQ(manager->repeatBoxes[2][3]->Shown(), 2);
    EXPECT_EQ(manager->repeatList(2, 3), 2);
    EXPECT_EQ(manager->repeatList(3, 2), 2);
    EXPECT_FALSE(manager->repeatBoxes[1][3]);  // B-D: repeat 1, no badge
    // The one-way arrow from A (0,0) to C (0,1) points straight up.
    ASSERT_EQ(pool->arrows.inUse(), 1u);
    EXPECT_FLOAT_EQ(pool->arrows.items()[0]->transform.localRotation, 0.f);
    for (size_t k = 0; k < pool->lines.inUse(); ++k)
        EXPECT_EQ(pool->lines.items()[k]->GetComponent<LineRenderer>()->startColor, Color::Hex(0xFF0000));

    // A line colour that is not a colour code draws the house line colour; from B (1,0) to A (0,0)
    // the arrow turns a quarter.
    WriteLevel(2, E("B", "A", 1, true), "not-a-colour");
    OneStroke_GameManager::SetLevelCurrent(2);
    manager->SetUp(false, false);
    EXPECT_EQ(pool->lines.items()[0]->GetComponent<LineRenderer>()->startColor, Color::Hex(0x5C6F99));
    EXPECT_FLOAT_EQ(pool->arrows.items()[0]->transform.localRotation, 90.f);
    EXPECT_FALSE(ab->gameObject->activeSelf());  // the pools start over at every level
}

TEST_F(OneStrokeScene, TriangleDrawnRoundWinsAndPaysAfterTheDelay) {
    WriteLevel(5, E("A", "B") + "," + E("B", "D") + "," + E("D", "A"));
    Open(5);
    const int coins = GM_Utils::COIN;
    Draw({"A", "B", "D", "A"});
    EXPECT_TRUE(manager->IsWin);
    EXPECT_EQ(Path(), Ids({"A", "B", "D", "A"}));
    EXPECT_EQ(Points(), 4);  // the stroke ends on its last vertex
    Frames(10);
    EXPECT_GT(manager->listBalls["B"]->transform().localScale.x, 1.05f);  // the markers pulse
    EXPECT_FALSE(PopupWinShows());
    EXPECT_EQ(GM_Utils::COIN, coins);
    Frames(90);  // 1.5 s
    EXPECT_TRUE(PopupWinShows());
    EXPECT_EQ(GM_Utils::COIN, coins + 135);
    EXPECT_EQ(ui->winPopup->walletText->text, std::to_string(coins + 135));
    // Input is ignored once won.
    Draw({"A", "B"});
    EXPECT_EQ(Path().size(), 4u);
}

TEST_F(OneStrokeScene, RepeatedPairCountsDownRefusesAThirdCrossingAndUndoGivesItBack) {
    WriteLevel(5, E("A", "B", 2) + "," + E("B", "D"));
    Open(5);
    auto* badge = manager->repeatBoxes[0][1];
    Draw({"A", "B"});
    EXPECT_EQ(badge->Shown(), 1);
    Draw({"B", "A"});  // the stroke goes on from its head after a lift
    EXPECT_EQ(Path(), Ids({"A", "B", "A"}));
    EXPECT_FALSE(badge->gameObject->activeSelf());
    Tap("B");  // a third crossing is refused
    EXPECT_EQ(Path(), Ids({"A", "B", "A"}));
    EXPECT_EQ(Points(), 3);
    ui->PreviousOnClick();
    EXPECT_EQ(Path(), Ids({"A", "B"}));
    EXPECT_TRUE(badge->gameObject->activeSelf());
    EXPECT_EQ(badge->Shown(), 1);
    EXPECT_TRUE(manager->listBalls["A"]->PinShown());  // still the stroke's first vertex
    EXPECT_EQ(ui->BackCount->text, "2");
}

TEST_F(OneStrokeScene, OneWayEdgeBackwardsOpensItsPopupAndTakesBackTheLastStep) {
    WriteLevel(5, E("A", "B", 1, true) + "," + E("B", "D") + "," + E("D", "A"));
    Open(5);
    Draw({"D", "A", "B"});  // A to B along the arrow is accepted
    EXPECT_EQ(Path(), Ids({"D", "A", "B"}));
    EXPECT_FALSE(ui->tutorialDir->IsShowing());
    Draw({"B", "A"});  // back against the arrow
    EXPECT_TRUE(ui->tutorialDir->IsShowing());
    EXPECT_EQ(Path(), Ids({"D", "A"}));
    EXPECT_EQ(manager->current->ID, "A");
    EXPECT_FALSE(manager->listBalls["B"]->PinShown());
    EXPECT_EQ(Points(), 2);
}

TEST_F(OneStrokeScene, PressesThatAreNoStepChangeNothingAndEmptySpaceOnlyTrailsTheFinger) {
    WriteLevel(5, E("A", "B") + "," + E("B", "D"));
    Open(5);
    Tap("A");
    Tap("D");  // not a neighbour of A
    EXPECT_EQ(Path(), Ids({"A"}));
    EXPECT_TRUE(manager->listBalls["A"]->PinShown());
    // A press on empty space adds the trailing point while the finger is down, no more.
    const Vec2 empty = Robot::ScreenOfWorld({3, 3});
    Input::Feed({PointerAction::Move, empty});
    Input::Feed({PointerAction::Down, empty});
    Frames(1);
    EXPECT_EQ(Points(), 2);
    Input::Feed({PointerAction::Up, empty});
    Frames(1);
    EXPECT_EQ(Points(), 1);
    EXPECT_EQ(Path(), Ids({"A"}));
}

TEST_F(OneStrokeScene, UndoAfterTheFirstTouchClearsTheStrokeThenHasNothingToUndo) {
    WriteLevel(5, E("A", "B"));
    Open(5);
    Tap("A");
    EXPECT_EQ(ui->BackCount->text, "1");
    ui->PreviousOnClick();
    EXPECT_TRUE(Path().empty());
    EXPECT_EQ(manager->current, nullptr);
    EXPECT_EQ(Points(), 0);
    EXPECT_FALSE(manager->listBalls["A"]->PinShown());
    EXPECT_FALSE(ui->BackCount->transform().parent()->gameObject->activeSelf());
    EXPECT_FALSE(ui->popupNotify->IsShowing());
    ui->PreviousOnClick();
    EXPECT_TRUE(ui->popupNotify->IsShowing());
    EXPECT_EQ(ui->popupNotify->notify->text, "You cannot Undo this movement");
    EXPECT_EQ(ui->popupNotify->content->Find("Title")->gameObject->GetComponent<Text>()->text, "OOPS!");
    // The notice's OK closes it.
    Frames(20);
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("Ok")));
    Frames(20);
    EXPECT_FALSE(ui->popupNotify->IsShowing());
    // The Space key undoes as the button does.
    Tap("A");
    Input::FeedKey(Key::Space);
    Frames(1);
    EXPECT_TRUE(Path().empty());
}

TEST_F(OneStrokeScene, FirstRunHasOneFreeHintThenTheVideoAndLevelOneHintsForFree) {
    WriteLevel(1, E("A", "B") + "," + E("B", "D"));
    Open(0);  // first run: the three keys are written with 1
    EXPECT_EQ(PlayerPrefs::GetInt("OneStroke"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("OneStroke Unlocked"), 1);
    EXPECT_EQ(OneStroke_GameManager::hintCount, 1);
    EXPECT_TRUE(manager->handTutorial->gameObject->activeSelf());  // level 1 shows the hand at once
    EXPECT_EQ(OneStroke_GameManager::hintCount, 1);
    // The hand walks the edge list from A through B to D, then starts again at A.
    auto handAt = [this](const char* id) {
        return Vec3::Distance(manager->handTutorial->position(),
                              manager->listBalls[id]->transform().position());
    };
    EXPECT_LT(handAt("A"), 0.5f);  // on its way from A
    EXPECT_TRUE(Robot::WaitFor([&] { return handAt("B") < 0.1f; }, 2.f));
    EXPECT_TRUE(Robot::WaitFor([&] { return handAt("A") < 1e-4f; }, 2.f));
    ui->HintOnClick();
    EXPECT_EQ(OneStroke_GameManager::hintCount, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("OneStroke HintCount"), 1 - 1);
    EXPECT_TRUE(ui->adIconHint->activeSelf());
    EXPECT_FALSE(ui->HintCount->transform().parent()->gameObject->activeSelf());
    // No free hint and no video: the toast says so.
    ui->HintOnClick();
    Frames(2);
    ASSERT_TRUE(Toast::Instance);
    EXPECT_EQ(OneStroke_GameManager::hintCount, 0);
}

TEST_F(OneStrokeScene, AHintJustAfterTheWinDoesNotCancelTheWinPopup) {
    WriteLevel(5, E("A", "B"));
    Open(5, 3);
    Draw({"A", "B"});
    ASSERT_TRUE(manager->IsWin);
    ui->HintOnClick();
    EXPECT_EQ(OneStroke_GameManager::hintCount, 3);
    Frames(95);
    EXPECT_TRUE(PopupWinShows());
}

TEST_F(OneStrokeScene, NextAfterTheLastLevelPlaysItAgainAndAnOldLevelLeavesProgressAlone) {
    OneStroke_GameManager::AllLevel = 6;
    for (int level = 3; level <= 6; ++level) WriteLevel(level, E("A", "B"));
    Open(6);
    EXPECT_EQ(OneStroke_GameManager::pLevel, 6);
    Draw({"A", "B"});
    Frames(100);
    ASSERT_TRUE(PopupWinShows());
    ui->winPopup->NextClickButton();
    Frames(10);
    EXPECT_EQ(OneStroke_GameManager::pLevel, 6);
    EXPECT_EQ(PlayerPrefs::GetInt("OneStroke Unlocked"), 6);
    EXPECT_FALSE(manager->IsWin);

    OneStroke_GameManager::SetLevelCurrent(3);  // an old level, as from the level select
    manager->SetUp(true, false);
    Draw({"A", "B"});
    EXPECT_TRUE(manager->IsWin);
    Frames(100);
    ui->winPopup->NextClickButton();
    Frames(10);
    EXPECT_EQ(OneStroke_GameManager::pLevel, 4);
    EXPECT_EQ(OneStroke_GameManager::LevelUnlock, 6);
    EXPECT_EQ(PlayerPrefs::GetInt("OneStroke Unlocked"), 6);
}

TEST_F(OneStrokeScene, AStoredLevelOutsideTheRangeOpensTheNearestRealLevel) {
    WriteLevel(1, E("A", "B"));
    for (int stored : {0, -7}) {
        PlayerPrefs::SetInt("OneStroke", 1);
        PlayerPrefs::SetInt("OneStroke Unlocked", stored);
        OneStroke_GameManager::LoadData();
        EXPECT_EQ(OneStroke_GameManager::pLevel, 1) << stored;
        EXPECT_EQ(PlayerPrefs::GetInt("OneStroke Unlocked"), 1) << stored;
    }
    PlayerPrefs::SetInt("OneStroke Unlocked", 100000);
    OneStroke_GameManager::LoadData();
    EXPECT_EQ(OneStroke_GameManager::pLevel, kShippedLevelCount);
}

TEST_F(OneStrokeScene, SoundsPlayOnlyWhileSoundEffectsAreOn) {
    WriteLevel(5, E("A", "B") + "," + E("B", "D"));
    std::vector<std::string> played;
    Audio::SetObserver([&](const std::string& what, const std::string& clip) {
        if (what == "oneshot") played.push_back(clip);
    });
    Open(5);
    Frames(5);  // the clips load one a frame
    Draw({"A", "B"});
    EXPECT_EQ(played, (std::vector<std::string>{"onestroke/slide"}));
    played.clear();
    GM_Utils::sfx = false;
    Draw({"B", "D"});
    ui->ReplayOnClick();
    Frames(100);
    EXPECT_TRUE(played.empty());
    GM_Utils::sfx = true;
    Audio::SetObserver({});
}

}  // namespace
}  // namespace Velmora::OneStroke::Testing
