// A level file that is missing or broken never costs the player the level they are on.
#include <fstream>
#include <sstream>

#include "games/tumbleway/TW_LevelSelected.h"
#include "tests/games/tumbleway/SceneFixture.h"

namespace Velmora::Tumbleway::Testing {
namespace {

using TumblewayBadLevels = SceneTest;

// Copies the whole file in one go through its stream buffer. A file that cannot be opened gives an
// empty string, not an error, so a missing asset shows up only later, when the level fails to
// start.
std::string ShippedText(int level) {
    std::ifstream file(LevelFilePath(AssetsDir(), level));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Both parts must stand on the same line. One error that names the file and another that gives the
// reason do not add up to a match.
bool AnyContains(const std::vector<std::string>& lines, const std::string& a, const std::string& b) {
    for (const std::string& line : lines) {
        if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
    }
    return false;
}

struct BadFile {
    const char* name;
    std::string text;  // empty: no file at all
    const char* reason;
};

// Each text fails at a different stage. The first is cut off inside the grid array and does not
// parse. The next two are well-formed JSON with a wrong tile: on a 4 x 4 board columns run from 0
// to 3, so column 4 is one too far, and cell (1, 0) is given twice.
std::vector<BadFile> BadFiles() {
    return {
        {"not JSON", "{\"col\": 4, \"row\": 4, \"grid\": [", "not valid JSON"},
        {"outside the board",
         LevelToJson(MakeLevel(4, 4, {Start(0, 0, kRight), Finish(3, 3, kLeft), Tile(4, 1, kBlocker)})),
         "outside the 4 x 4 board"},
        {"two on one cell",
         LevelToJson(MakeLevel(4, 4,
                               {Start(0, 0, kRight), Tile(1, 0, kBlocker), Tile(1, 0, kStraightVertical),
                                Finish(3, 3, kLeft)})),
         "second tile on cell (1, 0)"},
        {"missing", "", "missing"},
    };
}

TEST_F(TumblewayBadLevels, NextToABadFileStaysOnTheLevelBeingPlayed) {
    for (const BadFile& bad : BadFiles()) {
        SCOPED_TRACE(bad.name);
        // The log sink keeps appending for the whole test, so lines from the previous round have
        // to go before this one is judged.
        errors.clear();
        std::filesystem::remove(overrides_ / (LevelResourcePath(8) + ".json"));
        if (bad.text.empty()) {
            // Only the overrides are searched, and they hold level 7 but no level 8.
            PutLevel(7, ShippedText(7));
            // The shipped folder is left out, otherwise its own level 8 would be found and nothing
            // would be missing.
            Resources::SetSearchPaths({overrides_.string()});
        } else {
            PutLevel(8, bad.text);
            Resources::SetSearchPaths({overrides_.string(), AssetsDir()});
        }
        TW_GameManager::levelMax = 1;
        Start(7);
        Level before = M().board->ToLevel();
        EXPECT_FALSE(M().GoToLevel(8));
        // Two seconds' worth of frames at 60 a second, so that a late level change would show in
        // the checks below.
        Frames(120);
        EXPECT_EQ(M().level, 7);
        EXPECT_EQ(M().BuiltLevel(), 7);
        EXPECT_EQ(M().ui->nameLevel->text, "LEVEL 7");
        EXPECT_EQ(M().board->ToLevel(), before);
        EXPECT_EQ(PlayerPrefs::GetInt(TW_GameManager::kLevelKey), 7);
        EXPECT_TRUE(AnyContains(errors, "lv8", bad.reason)) << "no error naming the file and the reason";
        // Still playable: a drag still reaches the board.
        EXPECT_TRUE(M().ui->DoorsOpen());
    }
}

// The keys are set by hand because Start(8) would wait for level 8 itself, which cannot come up
// here. Level 7 is played while the stored 8 stays, so a repaired file gives the player the old
// place back.
TEST_F(TumblewayBadLevels, ABrokenStoredLevelStartsAtTheNearestPlayableOneAndKeepsTheProgress) {
    PutLevel(8, "garbage");
    PlayerPrefs::SetInt(TW_GameManager::kFirstStartKey, 1);
    PlayerPrefs::SetInt(TW_GameManager::kLevelKey, 8);
    ASSERT_TRUE(SceneManager::LoadSceneNow(kSceneName));
    ASSERT_TRUE(WaitForLevel(7));
    EXPECT_EQ(PlayerPrefs::GetInt(TW_GameManager::kLevelKey), 8);
    EXPECT_TRUE(AnyContains(errors, "lv8", "not valid JSON"));
}

TEST_F(TumblewayBadLevels, ABadFileChosenBehindClosedDoorsOpensThemOnAPlayableBoard) {
    // Both ways of asking for a level with the doors shut: the win screen's Next and the picker.
    for (bool fromWin : {true, false}) {
        SCOPED_TRACE(fromWin ? "win screen" : "level picker");
        PutLevel(8, "{\"col\": 4");
        TW_GameManager::level = TW_GameManager::levelMax = 1;
        // Next on the win screen leads from 7 to 8. The picker needs a highest level of at least 8
        // for that button to be open, hence 9.
        const int playing = fromWin ? 7 : 9;
        Start(playing);
        if (fromWin) {
            ASSERT_TRUE(WinThroughInput());
            ASSERT_TRUE(Robot::TapUI(M().ui->win->nextButton->gameObject));
        } else {
            ASSERT_TRUE(Robot::TapUI(Robot::FindActive("Levels")));
            ASSERT_TRUE(Robot::WaitFor([] { return M().ui->levelSelected->OnScreen(); }, 3.f));
            Frames(30);
            ASSERT_TRUE(Robot::TapUI(M().ui->levelSelected->buttons[7]->gameObject));  // level 8
        }
        // The doors open again on the level being played, which can be played to its win.
        EXPECT_TRUE(WaitForLevel(playing, 5.f));
        EXPECT_FALSE(M().ui->win->gameObject->activeSelf());
        // A win flag left over from the first win would make the second one below meaningless.
        EXPECT_FALSE(M().isWin);
        EXPECT_EQ(PlayerPrefs::GetInt(TW_GameManager::kLevelKey), playing);
        EXPECT_TRUE(AnyContains(errors, "lv8", "not valid JSON"));
        EXPECT_TRUE(WinThroughInput());
    }
}

// Back has no playable level to go to, so the win already under way must run to its end and pay
// its 50 coins once.
TEST_F(TumblewayBadLevels, BackToABadFileWhileTheBallRollsKeepsTheWin) {
    PutLevel(6, "not a level");
    Start(7);
    int before = GM_Utils::COIN;
    SolveResult solved = Solve(*M().board);
    ASSERT_TRUE(solved.Solved());
    // WinThroughInput would wait for the win screen, and the Back tap has to come while the ball
    // is still rolling, so the moves are played here without that wait.
    for (const Move& move : solved.moves) PlayMove(move);
    Robot::WaitSeconds(0.5f);
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("Back")));
    EXPECT_TRUE(Robot::WaitFor([] { return M().ui->win->Settled(); }, 8.f));
    EXPECT_EQ(GM_Utils::COIN, before + 50);
    EXPECT_EQ(M().level, 7);
}

}  // namespace
}  // namespace Velmora::Tumbleway::Testing
