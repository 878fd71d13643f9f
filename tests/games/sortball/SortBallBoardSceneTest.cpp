// The board in the real scene: set-up from the file, the tap rule through pointer input, moves
// and undo while a ball is still flying, the extra tube.
#include <gtest/gtest.h>

#include "games/sortball/SortBall_Art.h"
#include "games/sortball/SortBall_Pooling.h"
#include "games/sortball/rules/SortBall_Layout.h"
#include "games/sortball/rules/SortBall_Texts.h"
#include "tests/games/sortball/SortBallSceneFixture.h"

namespace Velmora::SortBall::Testing {
namespace {

// `colours` colours of `capacity` balls dealt round the first tubes, so no tube starts finished.
SortBall_Board Dealt(int tubes, int capacity, int colours) {
    SortBall_LevelGame level;
    level.tube = tubes;
    level.max = capacity;
    const int balls = colours * capacity;
    for (int i = 0; i < balls; ++i)
        level.pieces.push_back({i + 1, i / capacity + 1, i % std::max(1, tubes - 2) + 1, 0});
    return SortBall_Board::FromLevel(level);
}

std::vector<std::vector<int>> TubesOf(const SortBall_Board& board) {
    return board.Tubes();
}

using SortBallBoardScene = SortBallScene;

TEST_F(SortBallBoardScene, SetUpLaysTubesOutByTheTableAndStacksPiecesInFileOrder) {
    struct Case {
        int tubes, capacity, colours;
    };
    const Case cases[] = {{4, 4, 2}, {7, 4, 5}, {12, 6, 10}, {15, 4, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tubes) + " tubes of " + std::to_string(c.capacity));
        const SortBall_Board board = Dealt(c.tubes, c.capacity, c.colours);
        WriteLevel(1, board);
        WriteLevel(2, board);  // level 2 has no tutorial gates; the layout is the same
        Open(2);
        const TubeLayout want = LayoutTubes(c.tubes, c.capacity, OneRowCameraSize(1080, 1920));
        ASSERT_EQ(static_cast<int>(manager->listTubes.size()), c.tubes);
        EXPECT_FLOAT_EQ(Camera::main->orthographicSize, want.cameraSize);
        for (int i = 0; i < c.tubes; ++i) {
            const Vec3 at = manager->listTubes[i]->transform().position();
            EXPECT_NEAR(at.x, want.positions[i].x, 1e-4f) << "tube " << i;
            EXPECT_NEAR(at.y, want.positions[i].y, 1e-4f) << "tube " << i;
            EXPECT_EQ(manager->listTubes[i]->ID, i);
        }
        EXPECT_EQ(Stacks(), TubesOf(board));
        EXPECT_TRUE(BallsInPlace());
        EXPECT_TRUE(manager->setUpError.empty()) << manager->setUpError;
        Reset();
        PlayerPrefs::Use(nullptr);
    }
    // The 12-tube case: rows of 7 and 5, the camera capped at 15 (G + 6 = 15.6).
    EXPECT_FLOAT_EQ(LayoutTubes(12, 6, 9.6f).cameraSize, 15.0f);
}

TEST_F(SortBallBoardScene, PiecesListedTopFirstBuildTheTubeUpsideDown) {
    WriteLevelText(2, R"({"tube": 3, "max": 2, "pieces": [
        {"id": 1, "type": 2, "tube": 1, "possition": 1},
        {"id": 2, "type": 1, "tube": 1, "possition": 0},
        {"id": 3, "type": 1, "tube": 2, "possition": 1},
        {"id": 4, "type": 2, "tube": 2, "possition": 0}]})");
    Open(2);
    EXPECT_EQ(Stacks(), (std::vector<std::vector<int>>{{1, 0}, {0, 1}, {}}));
}

TEST_F(SortBallBoardScene, TapsSelectPutBackAndMoveThroughPointerInput) {
    WriteLevel(2, MakeBoard(2, {{0, 1}, {1, 0}, {}, {}}));
    Open(2);
    auto* t0 = manager->listTubes[0];
    Tap(0);
    Settle();
    EXPECT_EQ(SortBall_GameManager::previousChoose, t0);
    EXPECT_TRUE(BallsInPlace());  // the top ball hovers at the mouth
    Tap(0);                       // the selected tube again: the ball drops back
    Settle();
    EXPECT_EQ(SortBall_GameManager::previousChoose, nullptr);
    EXPECT_TRUE(BallsInPlace());
    Tap(0);
    Tap(1);  // colour 1 onto colour 0: refused, back into its own tube
    Settle();
    EXPECT_EQ(Stacks(), (std::vector<std::vector<int>>{{0, 1}, {1, 0}, {}, {}}));
    EXPECT_EQ(ui->playBackText->text, "0");
    Tap(0);
    Tap(2);  // into an empty tube
    Settle();
    EXPECT_EQ(Stacks(), (std::vector<std::vector<int>>{{0}, {1, 0}, {1}, {}}));
    EXPECT_EQ(ui->playBackText->text, "1");
    EXPECT_TRUE(BallsInPlace());
    Tap(2);
    Tap(1);  // onto the other colour: refused
    Settle();
    EXPECT_EQ(ui->playBackText->text, "1");
    EXPECT_EQ(Stacks(), TubesOf(manager->play.Board()));
}

TEST_F(SortBallBoardScene, TapsAndUndoDuringAFlightKeepStacksPositionsAndRecordsTogether) {
    WriteLevel(2, MakeBoard(2, {{0, 1}, {1, 0}, {}, {}}));
    Open(2);
    // The flying ball is picked up again from its new tube and sent on.
    Tap(0);
    Tap(2);
    Tap(2);
    Tap(3);
    Settle();
    EXPECT_EQ(Stacks(), (std::vector<std::vector<int>>{{0}, {1, 0}, {}, {1}}));
    EXPECT_EQ(manager->listMovements().size(), 2u);
    EXPECT_TRUE(BallsInPlace());

    // The source is chosen again while its old top ball is still in the air.
    Tap(1);
    Tap(2);
    Tap(1);
    Tap(3);
    Settle();
    EXPECT_EQ(Stacks(), (std::vector<std::vector<int>>{{0}, {}, {0}, {1, 1}}));
    EXPECT_EQ(Stacks(), TubesOf(manager->play.Board()));
    EXPECT_TRUE(BallsInPlace());

    // Undo in mid-flight takes back exactly the flying ball.
    Tap(2);
    Tap(0);
    ui->RewindPlayOnClick();
    Settle();
    EXPECT_EQ(Stacks(), (std::vector<std::vector<int>>{{0}, {}, {0}, {1, 1}}));
    EXPECT_EQ(ui->playBackText->text, "4");
    EXPECT_EQ(Stacks(), TubesOf(manager->play.Board()));
    EXPECT_TRUE(BallsInPlace());
}

TEST_F(SortBallBoardScene, AWinningMoveUndoneInFlightNeverWins) {
    WriteLevel(2, MakeBoard(2, {{0, 1}, {1}, {0}}));
    Open(2);
    Tap(0);
    Tap(1);  // finishes tube 1
    Settle();
    EXPECT_TRUE(manager->listTubes[1]->IsTubeWin());
    Tap(0);
    Tap(2);                   // the winning move ...
    ui->RewindPlayOnClick();  // ... taken back before it lands
    Robot::WaitSeconds(3);
    EXPECT_FALSE(manager->won);
    EXPECT_FALSE(ui->winPopup->gameObject->activeSelf());
    EXPECT_EQ(Stacks(), (std::vector<std::vector<int>>{{0}, {1, 1}, {0}}));
    EXPECT_TRUE(BallsInPlace());
}

TEST_F(SortBallBoardScene, UndoRestoresTheStartAndUnfinishesATube) {
    WriteLevel(2, MakeBoard(2, {{0, 1}, {1}, {0}, {}}));
    Open(2);
    const auto start = Stacks();
    ui->RewindPlayOnClick();
    EXPECT_TRUE(MessageShows(kCannotBackMovementText));
    ui->popupController->popup->OnClose();
    Settle();
    Tap(0);
    Tap(1);  // finishes tube 1
    Settle();
    Tap(2);
    Tap(3);
    Settle();
    EXPECT_EQ(ui->playBackText->text, "2");
    ui->RewindPlayOnClick();
    ui->RewindPlayOnClick();
    Settle();
    EXPECT_EQ(Stacks(), start);
    EXPECT_FALSE(manager->listTubes[1]->IsTubeWin());
    EXPECT_EQ(ui->playBackText->text, "0");
    EXPECT_TRUE(BallsInPlace());
    EXPECT_FALSE(manager->won);
}

TEST_F(SortBallBoardScene, ExtraTubeComesWithAVideoAndIsRefusedAtThirteen) {
    WriteLevel(2, MakeBoard(2, {{0, 1}, {1, 0}, {}, {}}));
    WriteLevel(3, Dealt(13, 4, 11));
    // No video: the message, nothing else.
    Open(2);
    ui->AddTubeOnClick();
    Settle();
    EXPECT_TRUE(MessageShows(kAdNotAvailableText));
    EXPECT_EQ(manager->listTubes.size(), 4u);
    ui->popupController->popup->OnOKClick();
    Settle();

    // With a video: one more empty tube, everything laid out again with the balls in their tubes,
    // the lifted ball still over its tube.
    GrantVideos();
    Tap(0);
    Settle();
    ui->AddTubeOnClick();
    Settle();
    ASSERT_EQ(manager->listTubes.size(), 5u);
    EXPECT_EQ(manager->play.Board().TubeCount(), 5);
    const TubeLayout five = LayoutTubes(5, 2, OneRowCameraSize(1080, 1920));
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(manager->listTubes[i]->transform().position().x, five.positions[i].x, 1e-4f);
    EXPECT_EQ(manager->listTubes[4]->Count(), 0);
    EXPECT_TRUE(BallsInPlace());
    EXPECT_EQ(ui->playBackText->text, "0");  // not a move
    Tap(4);                                  // the new tube takes the lifted ball
    Settle();
    EXPECT_EQ(Stacks()[4], (std::vector<int>{1}));

    // Thirteen tubes: refused before any video is asked for.
    SortBall_GameManager::SetLevelCurrent(3);
    manager->SetUp(false, false);
    Frames(3);
    ASSERT_EQ(manager->listTubes.size(), 13u);
    ADSManager::ads->action = nullptr;
    ui->AddTubeOnClick();
    Settle();
    EXPECT_TRUE(MessageShows(kCannotAddMoreTubeText));
    EXPECT_FALSE(ADSManager::ads->action);
    EXPECT_EQ(manager->listTubes.size(), 13u);
}

TEST_F(SortBallBoardScene, EveryTubeStaysOnScreenOnTallPhonesAndWhenTheScreenTurns) {
    // Rows of 7 and 8 are the widest; 12 + 1 is the extra tube laid out again.
    WriteLevel(2, Dealt(15, 6, 12));
    WriteLevel(3, Dealt(12, 6, 10));
    const Vec2 screens[] = {{390, 844}, {1080, 2400}, {720, 1600}, {1080, 1920}};
    for (const Vec2 screen : screens) {
        SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
        Screen::width = int(screen.x);
        Screen::height = int(screen.y);
        auto allOnScreen = [&](const char* what) {
            SCOPED_TRACE(what);
            for (SortBall_TubeAgent* tube : manager->listTubes) {
                const Vec3 c = tube->transform().position();
                const float half = Art::kTubeWorldWidth / 2;
                const Vec2 left = Camera::main->WorldToScreenPoint({c.x - half, c.y, 0});
                const Vec2 right = Camera::main->WorldToScreenPoint({c.x + half, c.y, 0});
                EXPECT_GE(left.x, 0.f) << "tube " << tube->ID;
                EXPECT_LE(right.x, screen.x) << "tube " << tube->ID;
            }
        };
        Open(2);
        ASSERT_EQ(manager->listTubes.size(), 15u);
        allOnScreen("15 tubes");
        // The same level on a screen that turns to this shape while it is played.
        Screen::width = 1080;
        Screen::height = 1920;
        manager->SetUp(false, false);
        Frames(2);
        Screen::width = int(screen.x);
        Screen::height = int(screen.y);
        Frames(1);
        allOnScreen("15 tubes after the screen changed shape");
        GrantVideos();
        SortBall_GameManager::SetLevelCurrent(3);
        manager->SetUp(false, false);
        ui->AddTubeOnClick();
        Settle();
        ASSERT_EQ(manager->listTubes.size(), 13u);
        allOnScreen("12 tubes and the extra one");
        Reset();
        PlayerPrefs::Use(nullptr);
    }
}

TEST_F(SortBallBoardScene, ALevelReusesThePooledObjectsAndMakesMoreOnDemand) {
    WriteLevel(2, MakeBoard(2, {{0, 1}, {1, 0}, {}}));
    WriteLevel(3, Dealt(7, 4, 5));
    Open(3);
    SortBall_GameManager::SetLevelCurrent(2);
    manager->SetUp(false, false);
    Frames(2);
    std::vector<SortBall_TubeAgent*> first = manager->listTubes;
    SortBall_GameManager::SetLevelCurrent(3);
    manager->SetUp(false, false);
    Frames(2);
    ASSERT_EQ(manager->listTubes.size(), 7u);
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(manager->listTubes[i], first[i]);
    EXPECT_EQ(SortBall_Pooling::Instance->tubesList.size(), 7u);
    EXPECT_EQ(SortBall_Pooling::Instance->ballsList.size(), 20u);
    EXPECT_TRUE(BallsInPlace());
}

}  // namespace
}  // namespace Velmora::SortBall::Testing
