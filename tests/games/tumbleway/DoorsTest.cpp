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

}  // namespace
}  // namespace Velmora::Tumbleway::Testing
