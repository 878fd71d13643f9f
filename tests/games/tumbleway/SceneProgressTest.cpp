// Stored progress, level changes, rewards, the rate prompt and the recent-games report, through
// the real scene.
#include <cmath>

#include "ads/ADSManager.h"
#include "games/tumbleway/rules/Solver.h"
#include "hub/GM_Controller.h"
#include "hub/GM_Rate.h"
#include "hub/MenuPanel.h"
#include "hub/TemplateLibrary.h"
#include "platform/ui.h"
#include "tests/games/tumbleway/SceneFixture.h"

namespace Velmora::Tumbleway::Testing {
namespace {

using TumblewayProgress = SceneTest;

// Compares whole names, unlike a substring search, so an event with a longer name does not count.
bool Logged(const std::vector<std::string>& events, const std::string& name) {
    return std::find(events.begin(), events.end(), name) != events.end();
}

// Start() without a level writes neither key, and the fixture's store is new, so both values of 1
// must have been written by the scene.
TEST_F(TumblewayProgress, FirstStartSeedsTheStoreAndReportsTheLevelStart) {
    Start();
    EXPECT_EQ(PlayerPrefs::GetInt(TW_GameManager::kFirstStartKey), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(TW_GameManager::kLevelKey), 1);
    EXPECT_EQ(M().ui->nameLevel->text, "LEVEL 1");
    EXPECT_TRUE(Logged(events, "TUMBLE_WAY_start_game"));
}

TEST_F(TumblewayProgress, ADamagedStoredLevelIsPlayedAndStoredAsTheNearestLevel) {
    struct Case {
        int stored, played;
    } cases[] = {{-7, 1}, {0, 1}, {401, 400}, {99999, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Cleared in each round, so the error expected at the end must come from this stored value
        // and not from an earlier one.
        errors.clear();
        PlayerPrefs::SetInt(TW_GameManager::kFirstStartKey, 1);
        PlayerPrefs::SetInt(TW_GameManager::kLevelKey, c.stored);
        ASSERT_TRUE(SceneManager::LoadSceneNow(kSceneName));
        ASSERT_TRUE(WaitForLevel(c.played));
        EXPECT_EQ(TW_GameManager::levelMax, c.played);
        EXPECT_EQ(PlayerPrefs::GetInt(TW_GameManager::kLevelKey), c.played);  // what the hub shows
        EXPECT_FALSE(errors.empty());
    }
}

TEST_F(TumblewayProgress, BoardAndCameraFollowTheLevelsSize) {
    struct Case {
        int level, width, height;
        Vec2 offset;
        Vec3 backdrop;
    } cases[] = {{1, 4, 4, {2, 2}, {2.6f, 2.6f, 0}}, {201, 5, 6, {2.5f, 3}, {3.25f, 3.9f, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Start(c.level);
        EXPECT_EQ(M().level, c.level);
        EXPECT_EQ(TW_GameManager::WIDTH, c.width);
        EXPECT_EQ(TW_GameManager::HEIGHT, c.height);
        EXPECT_FLOAT_EQ(CONFIG::offset.x, c.offset.x);
        EXPECT_FLOAT_EQ(CONFIG::offset.y, c.offset.y);
        Vec3 scale = M().transform().localScale;
        EXPECT_NEAR(scale.x, c.backdrop.x, 1e-5f);
        EXPECT_NEAR(scale.y, c.backdrop.y, 1e-5f);
        EXPECT_FLOAT_EQ(scale.z, 0.f);
        // One cell more than the width is fitted across a 1080 x 1920 screen. The orthographic
        // size is half the visible height, hence the 0.5. Width 4 gives 5 x 1.7778 x 0.5 x 0.9 + 1
        // = 5, and width 5 gives 5.8.
        float camera = ((c.width + 1) * 1920.f / 1080.f) * 0.5f * 0.9f + 1.f;
        EXPECT_NEAR(Camera::main->orthographicSize, camera, 1e-4f);
        for (TW_Tile* tile : M().tiles) {
            Vec3 at = tile->transform().position(), want = M().CellOrigin(tile->X, tile->Y);
            ASSERT_NEAR(at.x, want.x, 1e-4f);
            ASSERT_NEAR(at.y, want.y, 1e-4f);
        }
    }
    // Level 1: the file's top-left cell is board cell (0, 3) at (-2, 1).
    Start(1);
    // Board rows count up from the bottom while file rows count down from the top, so file row 0
    // of a board 4 high is y = 3. Less the offset of 2, cell (0, 3) lands on (-2, 1).
    const TW_Tile* topLeft = M().GetTile(0, 3);
    ASSERT_NE(topLeft, nullptr);
    EXPECT_EQ(topLeft->ID, 0);
    EXPECT_NEAR(topLeft->transform().position().x, -2.f, 1e-5f);
    EXPECT_NEAR(topLeft->transform().position().y, 1.f, 1e-5f);
}

TEST_F(TumblewayProgress, TheBoardStaysInViewWhenTheScreenChangesShapeDuringALevel) {
    // A 6 x 6 level, then the window or the phone's view turns taller and back.
    Start(400);
    ASSERT_EQ(TW_GameManager::WIDTH, 6);
    struct Size {
        int width, height;
    } sizes[] = {{540, 1300}, {360, 800}, {1080, 1920}};
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        Screen::width = size.width;
        Screen::height = size.height;
        // Nothing is called to refit the camera; it has to notice the new size by itself while
        // frames run.
        Frames(2);
        Vec2 low = Camera::main->WorldToScreenPoint(M().CellOrigin(0, 0));
        // Cell (WIDTH, HEIGHT) is one past the last on both axes, so its origin is the upper right
        // corner of the whole board: (3, 3) for a 6 x 6 level.
        Vec2 high =
            Camera::main->WorldToScreenPoint(M().CellOrigin(TW_GameManager::WIDTH, TW_GameManager::HEIGHT));
        EXPECT_GE(low.x, 0.f);
        EXPECT_LE(high.x, static_cast<float>(size.width));
        EXPECT_GE(low.y, 0.f);
        EXPECT_LE(high.y, static_cast<float>(size.height));
        // The same fit as at level start, with the current screen's shape. For 360 x 800 it is 7 x
        // 2.2222 x 0.5 x 0.9 + 1 = 8.
        float fitted = ((6 + 1) * static_cast<float>(size.height) / size.width) * 0.5f * 0.9f + 1.f;
        EXPECT_NEAR(Camera::main->orthographicSize, fitted, 1e-4f);
    }
    // Still played by pointer on the refitted board.
    EXPECT_TRUE(WinThroughInput());
}

TEST_F(TumblewayProgress, OnWiderScreensTheBoardFitsBetweenTheCountersAndTheButtons) {
    Start(400);  // 6 x 6, the tallest board
    // Gives the top or the bottom edge of a named object in screen pixels. It starts from the
    // first corner and takes the extreme of all four, so the order of the corners does not matter.
    auto bounds = [](const char* name, bool top) {
        Vec2 corners[4];
        UI::ScreenCorners(Robot::FindActive(name)->transform, corners);
        float y = corners[0].y;
        for (const Vec2& c : corners) y = top ? std::max(y, c.y) : std::min(y, c.y);
        return y;
    };
    struct Size {
        int width, height;
    } sizes[] = {{540, 960}, {720, 960}, {960, 540}, {1920, 1080}};
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        Screen::width = size.width;
        Screen::height = size.height;
        Frames(2);
        // Half the allowance goes on each side, so the rectangle tested below is the board with
        // its frame and not just the cells.
        const float frame = BoardLayout::kFrameAllowance / 2;
        Vec2 low =
            Camera::main->WorldToScreenPoint({-CONFIG::offset.x - frame, -CONFIG::offset.y - frame, 0});
        Vec2 high = Camera::main->WorldToScreenPoint({CONFIG::offset.x + frame, CONFIG::offset.y + frame, 0});
        // Screen y grows upward: the board's lower edge must lie above the top of the button row,
        // and its upper edge below the bottom of the move counter.
        EXPECT_GT(low.y, bounds("Undo", true)) << "the board runs into the button row";
        EXPECT_LT(high.y, bounds("MoveCount", false)) << "the board runs into the move counter";
        EXPECT_GE(low.x, 0.f);
        EXPECT_LE(high.x, static_cast<float>(size.width));
    }
    EXPECT_TRUE(WinThroughInput());
}

TEST_F(TumblewayProgress, WinCreditsFiftyCoinsAndHomeKeepsTheOldHighestLevel) {
    int homes = 0;
    MenuPanel::openMenu = [&] { ++homes; };
    Start(7);
    int before = GM_Utils::COIN;
    ASSERT_TRUE(WinThroughInput());
    EXPECT_EQ(GM_Utils::COIN, before + 50);
    EXPECT_EQ(PlayerPrefs::GetInt(GM_Utils::COIN_KEY), before + 50);
    EXPECT_EQ(M().ui->win->coinGameState->text, "+50");
    EXPECT_EQ(M().ui->win->coinUser->text, std::to_string(before + 50));
    EXPECT_TRUE(Logged(events, "Tumble_Way_win_complete"));
    // Winning alone does not raise the stored level. It stays 7 until the player moves on, and
    // going home does not change that.
    EXPECT_EQ(PlayerPrefs::GetInt(TW_GameManager::kLevelKey), 7);
    M().ui->Home();
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(TW_GameManager::kLevelKey), 7);
    MenuPanel::openMenu = nullptr;
}

TEST_F(TumblewayProgress, NextStoresTheNewHighestLevel) {
    Start(7);
    ASSERT_TRUE(WinThroughInput());
    ASSERT_TRUE(Robot::TapUI(M().ui->win->nextButton->gameObject));
    ASSERT_TRUE(WaitForLevel(8));
    EXPECT_EQ(PlayerPrefs::GetInt(TW_GameManager::kLevelKey), 8);
    EXPECT_EQ(TW_GameManager::levelMax, 8);
    EXPECT_EQ(M().ui->nameLevel->text, "LEVEL 8");
    EXPECT_EQ(MovesShown(), "0");
    EXPECT_FALSE(M().ui->win->gameObject->activeSelf());
}

TEST_F(TumblewayProgress, DoubleCoinsVideoPaysAgainAndMovesOn) {
    GameObject* service = GameObject::Create("ADSManager");
    service->AddComponent<ADSManager>()->canPassReward = true;
    Start(7);
    int before = GM_Utils::COIN;
    ASSERT_TRUE(WinThroughInput());
    ASSERT_TRUE(Robot::TapUI(M().ui->win->doubleButton->gameObject));
    ASSERT_TRUE(WaitForLevel(8));
    // 50 coins for the win and another 50 for the video.
    EXPECT_EQ(GM_Utils::COIN, before + 100);
    EXPECT_EQ(PlayerPrefs::GetInt(TW_GameManager::kLevelKey), 8);
}

TEST_F(TumblewayProgress, DoubleCoinsPaysOncePerWinHoweverOftenItIsPressed) {
    GameObject* service = GameObject::Create("ADSManager");
    service->AddComponent<ADSManager>()->canPassReward = true;
    Start(7);
    int before = GM_Utils::COIN;
    ASSERT_TRUE(WinThroughInput());
    // Clicked directly and not tapped through the pointer, so the first two presses come with no
    // frame between them. The third comes two frames later, when the level change may already be
    // under way. A second payment would give 150 coins in all, and a second step would end on
    // level 9.
    M().ui->win->doubleButton->Click();
    M().ui->win->doubleButton->Click();
    Frames(2);
    M().ui->win->doubleButton->Click();
    ASSERT_TRUE(WaitForLevel(8));
    // Level 8 is already up; the extra frames give a late payment or a further level change time
    // to show.
    Frames(60);
    EXPECT_EQ(GM_Utils::COIN, before + 100);
    EXPECT_EQ(M().level, 8);
}

TEST_F(TumblewayProgress, LeavingDuringTheBallsRunCancelsTheWinScreen) {
    // The ball rolls for 2.5 s and the win screen waits a second more; the player goes back
    // before it, the last time so late that the wait ends while the doors close on level 6.
    for (float wait : {2.9f, 3.6f}) {
        SCOPED_TRACE(wait);
        TW_GameManager::level = TW_GameManager::levelMax = 1;
        Start(7);
        int before = GM_Utils::COIN;
        SolveResult solved = Solve(*M().board);
        ASSERT_TRUE(solved.Solved());
        for (const Move& move : solved.moves) PlayMove(move);
        // The track counts as won as soon as it is joined, before the ball has finished. Without
        // this check the Back below might only be leaving an unsolved board.
        ASSERT_TRUE(M().isWin);
        Robot::WaitSeconds(wait);
        M().ui->Back();
        ASSERT_TRUE(WaitForLevel(6));
        // Long enough for a win screen that was still pending to appear over level 6.
        Robot::WaitSeconds(3.f);
        EXPECT_FALSE(M().ui->win->gameObject->activeSelf());
        EXPECT_TRUE(M().ui->DoorsOpen());
        // The win had been registered but its screen never came, so nothing is paid: the coins
        // belong to the screen, not to the joined track.
        EXPECT_EQ(GM_Utils::COIN, before);
        EXPECT_EQ(M().BuiltLevel(), 6);
        EXPECT_FALSE(M().isWin);
    }
}

TEST_F(TumblewayProgress, SkipGoesOnOnlyAfterTheRewardedVideo) {
    Start(7);
    M().ui->Next();  // no ad service: no video, nothing happens
    Frames(60);
    EXPECT_EQ(M().level, 7);
    GameObject* service = GameObject::Create("ADSManager");
    service->AddComponent<ADSManager>()->canPassReward = true;
    Frames(1);
    M().ui->Next();
    ASSERT_TRUE(WaitForLevel(8));
    EXPECT_EQ(PlayerPrefs::GetInt(TW_GameManager::kLevelKey), 8);
}

TEST_F(TumblewayProgress, LevelChangesStayWithinTheLevelsAndKeepTheHighest) {
    struct Case {
        int stored;
        int change;  // -1 back, +1 next
        int expected;
        int storedAfter;
    } cases[] = {{1, -1, 1, 1}, {7, -1, 6, 7}, {400, +1, 400, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Start(c.stored);
        if (c.change < 0) {
            M().ui->Back();
        } else {
            // The manager is called directly because the screen's own Next goes through a rewarded
            // video, and there is no ad service here.
            M().NextLevel();
        }
        // In the first and last cases the expected level is the one already up, so without these
        // frames the wait could succeed before the change had any effect.
        Frames(6);
        ASSERT_TRUE(WaitForLevel(c.expected));
        EXPECT_EQ(PlayerPrefs::GetInt(TW_GameManager::kLevelKey), c.storedAfter);
    }
}

TEST_F(TumblewayProgress, RatePromptAtLevelThreeOncePerRunAndNeverAfterRating) {
    if (!TemplateLibrary::Has(GM_Rate::kTemplatePath))
        TemplateLibrary::Register(GM_Rate::kTemplatePath, GM_Rate::BuildTemplate);
    // Counts only prompts that are active together with all their parents, so a hidden one does
    // not count as shown.
    auto prompts = [] {
        int open = 0;
        for (GM_Rate* rate : FindObjectsOfType<GM_Rate>())
            open += rate->gameObject->activeInHierarchy() ? 1 : 0;
        return open;
    };
    // The fixture sets this to true, which holds the prompt back; false stands for a player who
    // has not rated yet.
    GM_Utils::SHOWRATEME = false;
    Start(3);
    EXPECT_EQ(prompts(), 1);
    Start(3);  // the same run: offered already
    EXPECT_EQ(prompts(), 0);
    // The flag is static and outlives scene loads, which is why the second Start(3) showed
    // nothing. Clearing it by hand stands for restarting the app.
    TW_GameManager::isShowRate = false;  // a new run by a player who has rated
    GM_Utils::SHOWRATEME = true;
    Start(3);
    EXPECT_EQ(prompts(), 0);
    TW_GameManager::isShowRate = false;
    GM_Utils::SHOWRATEME = false;
    // Both flags now allow a prompt, so level 4 itself is what keeps it away.
    Start(4);
    EXPECT_EQ(prompts(), 0);
}

TEST_F(TumblewayProgress, StartingMovesTumblewayToTheFrontOfTheRecentGames) {
    PlayerPrefs::SetString(GM_Controller::GM_ORDER, "0 1 7 8 9");
    Start();
    // Tumbleway's entry, 9, moves from the end to the front, and the others keep their order
    // without a duplicate.
    EXPECT_EQ(PlayerPrefs::GetString(GM_Controller::GM_ORDER), "9 0 1 7 8");
}

}  // namespace
}  // namespace Velmora::Tumbleway::Testing
