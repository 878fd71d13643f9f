// The doors over a level change: a screen opened while they are still closing must not cost the
// new level its board.
#include "games/tumbleway/TW_LevelSelected.h"
#include "tests/games/tumbleway/SceneFixture.h"

namespace Velmora::Tumbleway::Testing {
namespace {

using TumblewayDoors = SceneTest;

TEST_F(TumblewayDoors, AScreenOpenedWhileALevelChangeClosesTheDoorsKeepsTheNewBoard) {
    // Buttons the HUD still offers while the doors close; each closes them again itself.
    for (const char* button : {"Levels", "Pause"}) {
        SCOPED_TRACE(button);
        TW_GameManager::level = TW_GameManager::levelMax = 1;
        Start(5);
        ASSERT_TRUE(Robot::TapUI(Robot::FindActive("Back"), 0));
        Frames(9);  // the button's 0.1 s delay is over; the doors have begun to close
        ASSERT_TRUE(Robot::TapUI(Robot::FindActive(button), 0));
        Frames(90);
        EXPECT_EQ(M().level, 4);
        EXPECT_EQ(M().BuiltLevel(), 4);
        EXPECT_EQ(M().ui->nameLevel->text, "LEVEL 4");
        EXPECT_EQ(M().board->Width(), M().LevelCurrent.col);
        // Left again, the screen opens the doors on the new level, ready to play.
        if (std::string(button) == "Pause")
            M().ui->ContinueGame();
        else
            M().ui->levelSelected->ContinueGame();
        EXPECT_TRUE(WaitForLevel(4));
        EXPECT_TRUE(WinThroughInput());
    }
}

// Plays the level's solution up to the track's completion; the ball is then on its way.
void CompleteTheTrack() {
    SolveResult solved = Solve(*TW_GameManager::Instance->board);
    ASSERT_TRUE(solved.Solved());
    for (const Move& move : solved.moves) PlayMove(move);
    ASSERT_TRUE(TW_GameManager::Instance->BallRunning());
}

TEST_F(TumblewayDoors, AScreenOpenedAfterTheWinningMoveStillLeadsToTheWinScreenAndItsCoins) {
    enum class When { BallRolling, BeforeTheWinScreen, WinDoorsClosing };
    struct Case {
        When when;
        const char* button;
    } cases[] = {
        {When::BallRolling, "Pause"},
        {When::BeforeTheWinScreen, "Pause"},
        {When::BeforeTheWinScreen, "Levels"},
        {When::WinDoorsClosing, "Levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at moment " + std::to_string(static_cast<int>(c.when)));
        TW_GameManager::level = TW_GameManager::levelMax = 1;
        Start(7);
        int before = GM_Utils::COIN;
        CompleteTheTrack();
        if (c.when == When::BallRolling) Robot::WaitSeconds(0.5f);
        if (c.when == When::BeforeTheWinScreen) Robot::WaitSeconds(3.2f);  // rolled, not yet shown
        if (c.when == When::WinDoorsClosing) {
            ASSERT_TRUE(Robot::WaitFor([] { return !M().ui->DoorsOpen(); }, 5.f));
            Frames(3);
        }
        ASSERT_TRUE(Robot::TapUI(Robot::FindActive(c.button), 0));
        Robot::WaitSeconds(2.f);
        // The screen asked for is up and can be left.
        if (std::string(c.button) == "Pause") {
            ASSERT_TRUE(M().ui->pauseScreen->activeSelf());
            EXPECT_FLOAT_EQ(M().ui->buttonContinue->localScale.x, 1.f);
            ASSERT_TRUE(Robot::TapUI(M().ui->buttonContinue->gameObject, 0));
        } else {
            ASSERT_TRUE(M().ui->levelSelected->OnScreen());
            ASSERT_TRUE(Robot::TapUI(M().ui->levelSelected->close->gameObject, 0));
        }
        // Then the win screen is there behind shut doors, paid once, and Next goes on.
        EXPECT_TRUE(Robot::WaitFor(
            [] {
                return M().ui->win->Settled() && !M().ui->pauseScreen->activeSelf() &&
                       !M().ui->levelSelected->OnScreen() && M().ui->DoorsClosed();
            },
            6.f));
        EXPECT_EQ(GM_Utils::COIN, before + 50);
        ASSERT_TRUE(Robot::TapUI(M().ui->win->nextButton->gameObject));
        EXPECT_TRUE(WaitForLevel(8));
    }
}

}  // namespace
}  // namespace Velmora::Tumbleway::Testing
