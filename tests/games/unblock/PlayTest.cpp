// The level start, the drag rule, stepping, the win, the tutorial gate and level progress,
// played through the real scene and pointer gestures.
#include <algorithm>

#include "games/unblock/CV_LevelSelect.h"
#include "games/unblock/Unblock_Pooling.h"
#include "hub/GM_Rate.h"
#include "hub/TemplateLibrary.h"
#include "hub/Toast.h"
#include "hub/app_shell.h"
#include "platform/settings.h"
#include "tests/games/unblock/SceneFixture.h"

namespace Velmora::Unblock::Testing {
namespace {

using UnblockLevelStart = SceneTest;

TEST_F(UnblockLevelStart, FirstStartStoresBothKeysAndBuildsLevel1WithItsTutorial) {
    Unblock_GameManager& m = Start();
    EXPECT_EQ(PlayerPrefs::GetInt(Unblock_GameManager::kFirstRunKey), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Unblock_GameManager::LevelKEY), 1);
    EXPECT_EQ(Unblock_GameManager::levelCurrent, 1);

    // The grid, top row first: kinds on their cells, 0 elsewhere.
    const int expected[6][6] = {
        {0, 0, 0, 0, 0, 0},  // y = 5
        {2, 2, 0, 0, 0, 0},  // y = 4
        {0, 0, 0, 4, 4, 4},  // y = 3
        {1, 1, 0, 5, 5, 5},  // y = 2
        {3, 3, 0, 5, 5, 5},  // y = 1
        {3, 3, 0, 5, 5, 5},  // y = 0
    };
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(Unblock_GameManager::board[y][x], expected[5 - y][x])
                << "cell (" << x << ", " << y << ")";

    // Cars in row order, each resting on the bottom-left corner of its anchor cell.
    ASSERT_EQ(m.listCars.size(), 8u);
    const Cell anchors[] = {{0, 2}, {0, 0}, {1, 0}, {0, 4}, {3, 0}, {4, 0}, {5, 0}, {3, 3}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Anchor(i), anchors[i]) << "car " << i;
        const Vec2 corner = m.CellCorner(anchors[i].x, anchors[i].y);
        EXPECT_NEAR(Car(i)->transform().position().x, corner.x, 1e-4f) << "car " << i;
        EXPECT_NEAR(Car(i)->transform().position().y, corner.y, 1e-4f) << "car " << i;
        EXPECT_EQ(Car(i)->GetSize(), KindLength(Car(i)->Kind())) << "car " << i;
    }
    // The corner of cell (0, 0) lies three cells left of and below the manager.
    const Vec3 p = m.transform().position();
    EXPECT_NEAR(m.CellCorner(0, 0).x, p.x - 3 * 1.8f, 1e-4f);
    EXPECT_NEAR(m.CellCorner(0, 0).y, p.y - 3 * 1.8f, 1e-4f);

    // Script A: four steps and the main car's exit; the first shows after 0.6 s.
    EXPECT_TRUE(CONFIG::isInTutorial);
    ASSERT_EQ(m.movementsTutorial.size(), 5u);
    EXPECT_EQ(m.movementsTutorial.front()->car, Car(7));
    EXPECT_EQ(m.movementsTutorial.back()->car, Car(0));
    EXPECT_EQ(m.movementsTutorial.back()->tarX, 4);
    Frames(40);
    ASSERT_TRUE(m.handTutorial->activeInHierarchy());
    GameObject* ghost = m.movementsTutorial.front()->hintTarget;
    ASSERT_TRUE(ghost->activeInHierarchy());
    // The ghost stands where car 7 must go, (0, 3), in white at 30 %.
    EXPECT_NEAR(ghost->transform.position().x, m.CellCorner(0, 3).x, 1e-4f);
    EXPECT_FLOAT_EQ(ghost->GetComponent<SpriteRenderer>()->color.a, 0.3f);
}

TEST_F(UnblockLevelStart, CarsFlyInAlongTheirOwnAxisAndAreReusedFromThePool) {
    Unblock_GameManager& m = Start(10);
    m.SetUp(false, false);
    Frames(1);
    for (Unblock_Car* car : m.listCars) {
        const Vec3 at = car->transform().position();
        const Vec2 rest = car->RestingPosition();
        // Off screen on the car's own axis, in place on the other.
        if (car->type == Unblock_Car::TYPE::HORIZONTAL) {
            EXPECT_GT(std::abs(at.x - rest.x), 5.f);
            EXPECT_FLOAT_EQ(at.y, rest.y);
        } else {
            EXPECT_GT(std::abs(at.y - rest.y), 5.f);
            EXPECT_FLOAT_EQ(at.x, rest.x);
        }
    }
    Frames(35);  // 0.5 s and a little
    for (Unblock_Car* car : m.listCars)
        EXPECT_NEAR(Vec2::Distance(car->transform().position().xy(), car->RestingPosition()), 0, 1e-3f);

    Unblock_Pooling* pool = Unblock_Pooling::Instance();
    const size_t made = pool->carList.size();
    EXPECT_EQ(made, m.listCars.size());
    m.map->data1[RowOfLevel(10)] = "9 21";  // one car: the rest of the pool is hidden, none made
    m.SetUp(false, false);
    EXPECT_EQ(pool->carList.size(), made);
    EXPECT_EQ(std::count_if(pool->carList.begin(), pool->carList.end(),
                            [](Unblock_Car* car) { return car->gameObject->activeSelf(); }),
              1);
}

using UnblockDrag = SceneTest;

TEST_F(UnblockDrag, ReleaseTurnsTheDragIntoCellsAndSteppingStopsAtTheFirstTakenCell) {
    // The main car in row 2 and a short vertical car at (3, 1) across its way.
    const std::string row = "9 21O3";
    struct Case {
        const char* what;
        int car;
        Vec2 drag;
        Cell anchor;
        bool slideSound;
    };
    const Case cases[] = {
        {"shorter than half a cell", 1, {0, 0.85f}, {3, 1}, false},
        {"half a cell is one cell", 1, {0, 0.95f}, {3, 2}, true},
        {"one cell of drag is two cells", 1, {0, 1.8f}, {3, 3}, true},
        {"the grid's edge stops the slide", 1, {0, -5.f}, {3, 0}, true},
        {"a diagonal counts its whole length", 0, {0.3f, 1.0f}, {1, 2}, true},
        {"only the sign comes from the car's axis", 0, {-0.3f, 1.0f}, {0, 2}, true},
        {"stops at the first taken cell", 0, {4.f, 0}, {1, 2}, true},
    };
    for (const Case& c : cases) {
        StartWithRow(row);
        sounds.clear();
        Drag(Car(c.car), c.drag);
        Settle();
        EXPECT_EQ(Anchor(c.car), c.anchor) << c.what;
        EXPECT_EQ(Count(sounds, "oneshot unblock/slide"), c.slideSound ? 1 : 0) << c.what;
        // The grid holds the car's kind on its new cells and the car rests on them.
        for (const Cell& cell : Car(c.car)->listPos)
            EXPECT_EQ(Unblock_GameManager::board[cell.y][cell.x], Car(c.car)->Kind()) << c.what;
        EXPECT_NEAR(
            Vec2::Distance(Car(c.car)->transform().position().xy(), M().CellCorner(c.anchor.x, c.anchor.y)),
            0, 1e-3f)
            << c.what;
        EXPECT_EQ(Car(c.car)->position->x, c.anchor.x) << c.what;
        EXPECT_EQ(Car(c.car)->position->y, c.anchor.y) << c.what;
    }
}

TEST_F(UnblockDrag, TheGhostWhileHeldStandsWhereTheReleaseLands) {
    // The main car in row 2 and a short vertical car at (3, 1) across its way: drags of many
    // lengths, free, clamped by the car and by the lot's edge, along and across the axis.
    const std::string row = "9 21O3";
    struct Case {
        int car;
        Vec2 drag;
    };
    const Case cases[] = {
        {1, {0, 0.5f}}, {1, {0, 0.95f}},  {1, {0, 1.4f}},  {1, {0, 1.8f}},    {1, {0, 2.7f}},
        {1, {0, 9.f}},  {1, {0, -0.95f}}, {1, {0, -4.f}},  {1, {0.6f, 1.2f}}, {0, {0.95f, 0}},
        {0, {1.8f, 0}}, {0, {5.f, 0}},    {0, {-0.9f, 0}}, {0, {-0.3f, 1.f}}, {0, {0.2f, -2.f}},
    };
    for (const Case& c : cases) {
        StartWithRow(row);
        Unblock_Car* car = Car(c.car);
        const Cell before = Anchor(c.car);
        const Vec2 from = car->Centre();
        Robot::Press(Robot::ScreenOfWorld(from));
        for (int i = 1; i <= 6; ++i) Robot::MoveTo(Robot::ScreenOfWorld(from + c.drag * (i / 6.f)));
        Frames(2);
        Cell preview{};
        ASSERT_TRUE(M().PreviewAnchor(preview)) << c.drag.x << "," << c.drag.y;
        // The car stays still while the finger is down; the ghost shows only a real move.
        EXPECT_EQ(Anchor(c.car), before);
        EXPECT_NEAR(Vec2::Distance(car->transform().position().xy(), M().CellCorner(before.x, before.y)), 0,
                    1e-3f);
        ASSERT_NE(M().dragGhost == nullptr && preview != before, true);
        if (preview != before) {
            EXPECT_TRUE(M().dragGhost->activeSelf());
            EXPECT_NEAR(Vec2::Distance(M().dragGhost->transform.position().xy(),
                                       M().CellCorner(preview.x, preview.y)),
                        0, 1e-3f);
        } else if (M().dragGhost) {
            EXPECT_FALSE(M().dragGhost->activeSelf());
        }
        Robot::Release(Robot::ScreenOfWorld(from + c.drag));
        Settle();
        EXPECT_EQ(Anchor(c.car), preview) << c.drag.x << "," << c.drag.y;
        EXPECT_FALSE(M().PreviewAnchor(preview));
        EXPECT_FALSE(M().dragGhost && M().dragGhost->activeSelf());
    }
}

TEST_F(UnblockDrag, APressOverTheBarIsNoPickAndAReleaseWithoutAPickMovesNothing) {
    StartWithRow("9 21O3");
    const Cell before = Anchor(1);
    // A release after a pick that was already spent: the car is disarmed.
    Drag(Car(1), {0, 1.8f});
    Settle();
    const Cell after = Anchor(1);
    EXPECT_NE(after, before);
    Input::Feed({PointerAction::Up, Robot::ScreenOfWorld(Car(1)->Centre() + Vec2{0, -3})});
    Frames(20);
    EXPECT_EQ(Anchor(1), after);
}

using UnblockPlayWin = SceneTest;

TEST_F(UnblockPlayWin, OnlyAtColumn4AndOnlyOnceTheSlideHasFinished) {
    StartWithRow("9 21");
    const int coins = GM_Utils::COIN;
    auto won = [this] { return Count(debug, "WIN") > 0; };
    Drag(Car(0), {1.8f, 0});  // two cells: (2, 2)
    Settle();
    EXPECT_EQ(Anchor(0), (Cell{2, 2}));
    Drag(Car(0), {0.95f, 0});  // (3, 2): one cell short of the exit
    Settle();
    EXPECT_EQ(Anchor(0), (Cell{3, 2}));
    EXPECT_FALSE(won());

    Drag(Car(0), {0.95f, 0});
    // The grid holds the car at the exit at once, but the win waits for the 0.2 s slide.
    EXPECT_EQ(Unblock_GameManager::board[2][4], 1);
    EXPECT_EQ(Unblock_GameManager::board[2][5], 1);
    EXPECT_FALSE(won());
    Frames(14);
    EXPECT_TRUE(won());
    EXPECT_FALSE(UI().winUI->gameObject->activeSelf());  // the car is still driving out
    EXPECT_EQ(GM_Utils::coin, coins);
    Frames(64);
    EXPECT_TRUE(UI().winUI->gameObject->activeSelf());
    EXPECT_FALSE(UI().inGameUI->activeSelf());
    EXPECT_EQ(GM_Utils::coin, coins + 50);
    EXPECT_EQ(PlayerPrefs::GetInt(GM_Utils::COIN_KEY), coins + 50);
    EXPECT_GT(Car(0)->transform().position().x, M().CellCorner(4, 2).x + 9.f);
    EXPECT_EQ(Count(debug, "WIN"), 1);
}

TEST_F(UnblockPlayWin, ARestartDuringTheExitCancelsTheWin) {
    StartWithRow("9 21");
    const int coins = GM_Utils::COIN;
    Drag(Car(0), {3.8f, 0});
    Frames(20);  // the slide is over, the exit is under way
    ASSERT_EQ(Count(debug, "WIN"), 1);
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("RestartButton")));
    Frames(120);
    EXPECT_FALSE(UI().winUI->gameObject->activeSelf());
    EXPECT_EQ(GM_Utils::coin, coins);
    EXPECT_EQ(Anchor(0), (Cell{0, 2}));
    EXPECT_TRUE(UI().inGameUI->activeSelf());
}

using UnblockPlayTutorial = SceneTest;

TEST_F(UnblockPlayTutorial, OnlyTheStepsCarCanBePickedAndOnlyAnExactLandingCompletesTheStep) {
    Unblock_GameManager& m = Start();
    Frames(40);
    // Car 3 is free to slide right, but the first step names car 7.
    Drag(Car(3), {1.8f, 0});
    Settle();
    EXPECT_EQ(Anchor(3), (Cell{0, 4}));

    Drag(Car(7), {-0.95f, 0});  // one cell: (2, 3), short of the target (0, 3)
    Settle();
    EXPECT_EQ(Anchor(7), (Cell{2, 3}));
    ASSERT_EQ(m.movementsTutorial.size(), 5u);
    EXPECT_TRUE(m.handTutorial->activeSelf());

    Drag(Car(7), {-1.8f, 0});
    EXPECT_EQ(Anchor(7), (Cell{0, 3}));
    ASSERT_EQ(m.movementsTutorial.size(), 4u);
    EXPECT_FALSE(m.handTutorial->activeSelf());
    EXPECT_EQ(m.movementsTutorial.front()->car, Car(4));
    Frames(20);  // the next step shows 0.3 s later, the hand on car 4
    EXPECT_TRUE(m.handTutorial->activeSelf());
    EXPECT_TRUE(m.movementsTutorial.front()->hintTarget->activeSelf());
}

TEST_F(UnblockPlayTutorial, TheHandRepeatsTheDragFromTheCarToTheGhost) {
    Unblock_GameManager& m = Start();
    Frames(38);
    const Vec2 car = m.movementsTutorial.front()->GetNowPosition();
    const Vec2 ghost = m.movementsTutorial.front()->GetTarget();
    float nearest = 1e9f;
    bool backAtCar = false;
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        const Vec2 hand = m.handTutorial->transform.position().xy();
        nearest = std::min(nearest, Vec2::Distance(hand, ghost));
        if (nearest < 0.3f && Vec2::Distance(hand, car) < 1e-3f) backAtCar = true;
    }
    EXPECT_LT(nearest, 0.3f);
    EXPECT_TRUE(backAtCar);
}

using UnblockProgress = SceneTest;

TEST_F(UnblockProgress, SkipAtTheLastLevelGoesTo2001WhichPlaysLevel1sLayout) {
    Shell::CreatePersistentServices();
    ADSManager::ads->canPassReward = true;
    Start(2000);
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("SkipButton")));
    Frames(3);
    EXPECT_EQ(Unblock_GameManager::levelCurrent, 2001);
    EXPECT_EQ(PlayerPrefs::GetInt(Unblock_GameManager::LevelKEY), 2001);
    EXPECT_EQ(M().levelMap.pieces, Unblock_Map().getLevel(1).pieces);
    EXPECT_FALSE(CONFIG::isInTutorial);
    EXPECT_EQ(UI().levelName->text, "2001");
}

TEST_F(UnblockProgress, TheWinVideoPaysFiftyCoinsAndLeavesThePopupOpen) {
    Shell::CreatePersistentServices();
    ADSManager::ads->canPassReward = true;
    Start(12);
    UI().OpenWinUI();  // as the exit does: the win's own 50 coins
    Frames(40);
    const int coins = GM_Utils::COIN;
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("VideoButton")));
    Frames(3);
    EXPECT_EQ(GM_Utils::coin, coins + 50);
    EXPECT_TRUE(UI().winUI->gameObject->activeSelf());
    EXPECT_EQ(Unblock_GameManager::levelCurrent, 12);
}

TEST_F(UnblockProgress, SkipPlaysARealVideoAndMovesOnOnlyOnceItHasBeenWatched) {
    Settings& settings = Settings::Current();
    const AdSimulatorSettings saved = settings.adSimulator;
    settings.adSimulator.autoClose = true;  // the viewer watches to the end and the video closes
    Shell::CreatePersistentServices();
    Start(40);
    Frames(120);  // the mediation platform starts and loads a rewarded video
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("SkipButton")));
    Frames(5);
    EXPECT_TRUE(MediationSdk::Instance().IsRewardedShowing());
    EXPECT_EQ(Unblock_GameManager::levelCurrent, 40);
    Robot::WaitFor([] { return Unblock_GameManager::levelCurrent == 41; }, 15.f);
    EXPECT_EQ(Unblock_GameManager::levelCurrent, 41);
    EXPECT_EQ(PlayerPrefs::GetInt(Unblock_GameManager::LevelKEY), 41);
    EXPECT_EQ(UI().levelName->text, "41");
    settings.adSimulator = saved;
}

TEST_F(UnblockProgress, SkipWithoutAVideoSaysSoAndStays) {
    Start(12);  // no ad service in this run: no video can be shown
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("SkipButton")));
    Frames(3);
    EXPECT_EQ(Unblock_GameManager::levelCurrent, 12);
    EXPECT_EQ(PlayerPrefs::GetInt(Unblock_GameManager::LevelKEY), 12);
    ASSERT_TRUE(Toast::Instance && Toast::Instance->toastText);
    EXPECT_EQ(Toast::Instance->toastText->text, "ADS is not available");
}

TEST_F(UnblockProgress, NextAndReplayAtTheLastLevelCloseThePopupAndStartNothing) {
    Start(2000);
    auto starts = [this] {
        return std::count_if(events.begin(), events.end(),
                             [](const std::string& e) { return e.find("start") != std::string::npos; });
    };
    for (const char* button : {"NextButton", "ReplayButton"}) {
        UI().OpenWinUI();
        Frames(40);
        const auto before = starts();
        ASSERT_TRUE(Robot::TapUI(Robot::FindActive(button))) << button;
        Frames(30);
        EXPECT_FALSE(UI().winUI->gameObject->activeSelf()) << button;
        EXPECT_EQ(Unblock_GameManager::levelCurrent, 2000) << button;
        EXPECT_EQ(starts(), before) << button;
        // The bar comes back, so Home and Restart stay in reach.
        EXPECT_TRUE(UI().inGameUI->activeSelf()) << button;
    }
    // Restart then rebuilds level 2000.
    const auto before = starts();
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("RestartButton")));
    EXPECT_EQ(starts(), before + 1);
    EXPECT_EQ(M().levelMap.pieces, Unblock_Map().getLevel(2000).pieces);
}

TEST_F(UnblockProgress, NextRaisesTheStoredLevelAndAReplayedLevelNeverLowersIt) {
    StartWithRow("9 21");
    Drag(Car(0), {3.8f, 0});  // four cells: out
    Frames(120);
    ASSERT_TRUE(UI().winUI->gameObject->activeSelf());
    ASSERT_TRUE(Robot::TapUI(UI().winUI->nextButton));
    Frames(30);
    EXPECT_EQ(Unblock_GameManager::levelCurrent, 11);
    EXPECT_EQ(PlayerPrefs::GetInt(Unblock_GameManager::LevelKEY), 11);

    // Level 4 chosen from the level select plays, the stored highest level stays.
    UI().OpenLevelSelect();
    Frames(30);
    GameObject* four = nullptr;
    for (auto* button : UI().LevelSelectUI->GetComponentsInChildren<Kit::LevelButton>())
        if (button->ID == 4) four = button->gameObject;
    ASSERT_TRUE(Robot::TapUI(four));
    Frames(30);
    EXPECT_EQ(Unblock_GameManager::levelCurrent, 4);
    EXPECT_EQ(Unblock_GameManager::levelMax, 11);
    EXPECT_EQ(PlayerPrefs::GetInt(Unblock_GameManager::LevelKEY), 11);
    EXPECT_FALSE(UI().LevelSelectUI->activeSelf());
}

TEST_F(UnblockProgress, ADamagedStoredLevelPlaysLevel1AndSaysWhy) {
    PlayerPrefs::SetInt(Unblock_GameManager::kFirstRunKey, 1);
    PlayerPrefs::SetInt(Unblock_GameManager::LevelKEY, -7);
    Start();
    EXPECT_EQ(Unblock_GameManager::levelCurrent, 1);
    EXPECT_EQ(M().listCars.size(), 8u);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("-7"), std::string::npos);
}

TEST_F(UnblockProgress, TheRatePromptComesOncePerRunAtLevel3WhileNotRated) {
    if (!TemplateLibrary::Has(GM_Rate::kTemplatePath))
        TemplateLibrary::Register(GM_Rate::kTemplatePath,
                                  [](Transform* parent) { return GM_Rate::BuildTemplate(parent); });
    GM_Utils::SHOWRATEME = false;
    Unblock_GameManager& m = Start(3);
    Frames(30);
    EXPECT_EQ(FindObjectsOfType<GM_Rate>().size(), 1u);
    m.SetUp(false, true);  // Restart at level 3: not again
    Frames(30);
    EXPECT_EQ(FindObjectsOfType<GM_Rate>(true).size(), 1u);

    // A player who has rated never sees it.
    Unblock_GameManager::isShowRate = false;
    GM_Utils::SHOWRATEME = true;
    Start(3);
    EXPECT_TRUE(FindObjectsOfType<GM_Rate>().empty());
}

using UnblockSound = SceneTest;

TEST_F(UnblockSound, BackgroundMusicLoopsOnlyWhileMusicIsOn) {
    GM_Utils::music = false;
    Start(10);
    EXPECT_EQ(Count(sounds, "loop unblock/background"), 0);
    GM_Utils::music = true;
    Start(10);
    EXPECT_EQ(Count(sounds, "loop unblock/background"), 1);
}

TEST_F(UnblockSound, NoSlideSoundWhileEffectsAreOff) {
    GM_Utils::sfx = false;
    StartWithRow("9 21O3");
    Drag(Car(1), {0, 1.8f});
    Settle();
    EXPECT_EQ(Anchor(1), (Cell{3, 3}));
    EXPECT_EQ(Count(sounds, "oneshot unblock/slide"), 0);
}

}  // namespace
}  // namespace Velmora::Unblock::Testing
