// The board in the real scene: flicks from pointer gestures, the win test with its delay,
// pulses and single payout, the guided level 2, the rate prompt and Replay.
#include <gtest/gtest.h>

#include "hub/GM_Utils.h"
#include "tests/games/ordering/OrderingSceneFixture.h"

namespace OrderingTesting {
namespace {

// 1 2 3 / 4 _ 6 / 7 5 8: the hole in the centre, (1, 1).
const ORB_Board kCentreHole = BoardOf(3, {1, 2, 3, 4, 0, 6, 7, 5, 8});
// One flick from the win: 8 slides left into position 8.
const ORB_Board kOneToGo = BoardOf(3, {1, 2, 3, 4, 5, 6, 7, 0, 8});

TEST_F(OrderingScene, GesturesBecomeOneCellFlicks) {
    struct Case {
        const char* what;
        int x, y;           // the block pressed
        float dx, dy;       // drag direction
        float cells;        // drag length in cells (0: a tap)
        int atCentreAfter;  // the block that then stands in the centre (0: still the hole)
    };
    const Case cases[] = {
        {"a tap on the block above the hole moves it down", 1, 2, 0, 0, 0, 2},
        {"a drag three cells long moves one cell", 0, 1, 1, 0, 3, 4},
        {"a drag up into the hole", 1, 0, 0, 1, 0.5f, 5},
        {"a slight slant counts along its longer axis", 2, 1, -1, 0.4f, 0.8f, 6},
        {"toward an occupied cell nothing moves", 0, 2, 0, -1, 0.8f, 0},
        {"off the board nothing moves", 0, 0, -1, 0, 0.8f, 0},
        {"a tap on a block with the hole beside it aims down, off the board", 1, 0, 0, 0, 0, 0},
    };
    WriteLevel(4, kCentreHole);
    Open(4);
    for (const Case& c : cases) {
        m->Replay();
        Settle();
        if (c.cells == 0)
            Tap(c.x, c.y);
        else
            Drag(c.x, c.y, c.dx, c.dy, c.cells);
        Robot::WaitSeconds(0.3f);
        EXPECT_EQ(IdAt(1, 1), c.atCentreAfter) << c.what;
        EXPECT_EQ(m->board.At({1, 1}), c.atCentreAfter) << c.what;  // the rules' board follows
        int blocks = 0;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) blocks += IdAt(x, y) != 0;
        EXPECT_EQ(blocks, 8) << c.what;
    }
    // A block that moved stands on its new cell's position once its slide ends.
    m->Replay();
    Settle();
    Flick(1, 0, 0, 1);
    ORB_Block* five = m->BlockAt(1, 1);
    ASSERT_NE(five, nullptr);
    EXPECT_LT(Vec2::Distance(five->transform().position().xy(), Cell(1, 1)), 1e-3f);
}

TEST_F(OrderingScene, AnOrderedBoardWinsAtTheFirstReleaseAfterTheDelayAndPaysOnce) {
    WriteLevel(4, BoardOf(3, {1, 2, 3, 4, 5, 6, 7, 8, 0}));
    Open(4);
    const int coins = GM_Utils::COIN;
    EXPECT_EQ(m->WIN, 0);  // nothing is won before a release
    Tap(2, 0);             // on the hole: no block, but the release runs the test
    Robot::WaitSeconds(0.2f);
    EXPECT_EQ(m->WIN, 0);
    Robot::WaitSeconds(0.15f);
    EXPECT_EQ(m->WIN, 1);
    // The pulses: every tile shrinks toward 0.6 and comes back before the win screen.
    Robot::WaitSeconds(0.15f);
    EXPECT_LT(m->BlockAt(0, 2)->tile->localScale.x, 0.9f);
    EXPECT_FALSE(WinShowing());
    ASSERT_TRUE(WaitForWinScreen());
    EXPECT_FLOAT_EQ(m->BlockAt(0, 2)->tile->localScale.x, 1.f);
    EXPECT_EQ(GM_Utils::coin, coins + 50);
    Tap(0, 0);  // input stops once won
    Robot::WaitSeconds(0.5f);
    EXPECT_EQ(GM_Utils::coin, coins + 50);
    EXPECT_EQ(m->WinsShown(), 1);
}

TEST_F(OrderingScene, TheWinIsScheduledOnceAndCalledOffWhenTheOrderBreaksInTheWindow) {
    WriteLevel(4, kOneToGo);
    Open(4);
    const int coins = GM_Utils::COIN;
    // Releases in the 0.3 s still move blocks; one that breaks the order calls the win off.
    Drag(2, 0, -1, 0);
    Robot::WaitSeconds(0.1f);
    Drag(1, 0, 1, 0);
    Robot::WaitSeconds(0.6f);
    EXPECT_EQ(IdAt(2, 0), 8);
    EXPECT_EQ(m->WIN, 0);
    EXPECT_FALSE(WinShowing());
    EXPECT_EQ(GM_Utils::coin, coins);
    // Winning again, with more releases in the window that keep the order: one win, one payout.
    Drag(2, 0, -1, 0);
    Robot::WaitSeconds(0.05f);
    Tap(2, 0);
    Robot::WaitSeconds(0.05f);
    Drag(0, 2, 0, 1);
    ASSERT_TRUE(WaitForWinScreen());
    Robot::WaitSeconds(1.f);
    EXPECT_EQ(m->WinsShown(), 1);
    EXPECT_EQ(GM_Utils::coin, coins + 50);
}

TEST_F(OrderingScene, LevelTwoTakesOnlyItsGuidedStepsAndTheGuidedBlockCannotBeStranded) {
    // The shipped level 2: 1..6 / _ 7 8.
    Open(2);
    ASSERT_TRUE(m->tutorial.isTutorial);
    ASSERT_TRUE(m->handTutorial->gameObject->activeSelf());
    EXPECT_LT(Vec3::Distance(m->handTutorial->target, {Cell(0, 0).x, Cell(0, 0).y, -1}), 1e-3f);
    Flick(2, 0, -1, 0);  // 8 is not the step's block: it cannot be chosen (and its way is shut)
    Flick(0, 1, 0, -1);  // 4 down into the hole: not chosen either
    EXPECT_EQ(IdAt(0, 0), 0);
    EXPECT_EQ(IdAt(0, 1), 4);
    Flick(1, 0, 1, 0);  // the step's block toward 8: nothing
    EXPECT_EQ(m->tutorial.indexTutorial, 0);
    Flick(1, 0, -1, 0);  // the first step
    EXPECT_EQ(IdAt(0, 0), 7);
    EXPECT_EQ(m->tutorial.indexTutorial, 2);
    EXPECT_LT(Vec3::Distance(m->handTutorial->from, {Cell(2, 0).x, Cell(2, 0).y, -1}), 1e-3f);
    Flick(0, 0, 1, 0);  // 7, home now, is no longer the one
    EXPECT_EQ(IdAt(0, 0), 7);
    Flick(2, 0, -1, 0);                       // the second step wins
    EXPECT_EQ(m->tutorial.indexTutorial, 2);  // the last step never advances
    EXPECT_TRUE(WaitForWinScreen());
    EXPECT_FALSE(m->handTutorial->gameObject->activeSelf());

    // A level 2 with a hole above the guided block: flicked up it would leave the step's cell
    // empty and nothing could be chosen; the guide holds it to the step's direction.
    WriteLevel(2, BoardOf(3, {1, 2, 3, 4, 0, 6, 0, 7, 8}));
    m->win->gameObject->SetActive(false);
    m->Generate(false);
    Settle();
    Flick(1, 0, 0, 1);
    EXPECT_EQ(IdAt(1, 0), 7);
    EXPECT_EQ(IdAt(1, 1), 0);
    Flick(1, 0, -1, 0);
    EXPECT_EQ(IdAt(0, 0), 7);
    EXPECT_EQ(m->tutorial.indexTutorial, 2);
}

TEST_F(OrderingScene, LevelOneShowsItsHandSlidingFromTheBlockToTheHole) {
    Open(1);
    ASSERT_TRUE(m->tutorialhand->activeSelf());
    EXPECT_FALSE(m->handTutorial->gameObject->activeSelf());
    float least = 1e9f, most = -1e9f;
    for (int i = 0; i < 70; ++i) {
        Frames(1);
        const float x = m->tutorialhand->transform.position().x;
        least = std::min(least, x);
        most = std::max(most, x);
    }
    EXPECT_NEAR(most, Cell(2, 0).x, 0.05f);
    EXPECT_NEAR(least, Cell(1, 0).x, 0.05f);
    Flick(2, 0, -1, 0);  // the hand's flick wins the level
    EXPECT_FALSE(m->tutorialhand->activeSelf());
    EXPECT_TRUE(WaitForWinScreen());
}

TEST_F(OrderingScene, RatePromptAtLevelThreeOncePerRunAndNeverOnceRated) {
    auto prompts = [] {
        int open = 0;
        for (GM_Rate* rate : FindObjectsOfType<GM_Rate>())
            open += rate->gameObject->activeInHierarchy() ? 1 : 0;
        return open;
    };
    GM_Utils::SHOWRATEME = false;
    Open(3);
    EXPECT_EQ(prompts(), 1);
    World::Clear();
    Open(3);  // the same run: offered already
    EXPECT_EQ(prompts(), 0);
    World::Clear();
    ORB_GameManager::isShowRate = false;  // a new run, by a player who has rated
    GM_Utils::SHOWRATEME = true;
    Open(3);
    EXPECT_EQ(prompts(), 0);
    World::Clear();
    ORB_GameManager::isShowRate = false;
    GM_Utils::SHOWRATEME = false;
    Open(4);
    EXPECT_EQ(prompts(), 0);
}

TEST_F(OrderingScene, ReplayRebuildsTheSameLevelFromItsFile) {
    WriteLevel(5, kCentreHole);
    Open(5);
    Flick(1, 0, 0, 1);
    ASSERT_EQ(IdAt(1, 1), 5);
    m->Replay();
    Settle();
    EXPECT_EQ(m->BuiltLevel(), 5);
    EXPECT_EQ(m->board, kCentreHole);
    EXPECT_EQ(IdAt(1, 1), 0);
    EXPECT_EQ(IdAt(1, 0), 5);
    EXPECT_EQ(PlayerPrefs::GetInt(ORB_GameManager::kLevelKey), 5);
    EXPECT_EQ(m->leveltext->text, "Level 5");
}

}  // namespace
}  // namespace OrderingTesting
