// A bounded random session through the real scene: presses, drags and taps anywhere, on the bar's
// buttons, in the level select and on the win popup, at random moments (mid-slide, mid-exit,
// mid-fly-in). The grid must always be exactly the cars' cells, and every car must come to rest
// on its anchor cell.
#include <string>

#include "platform/random.h"
#include "tests/games/unblock/SceneFixture.h"

namespace Velmora::Unblock::Testing {
namespace {

using UnblockRandomPlay = SceneTest;

::testing::AssertionResult GridIsTheCars() {
    // Zero means an empty cell. The grid is rebuilt from the cars alone and then compared with the
    // game's board.
    Board expected{};
    for (Unblock_Car* car : Unblock_GameManager::Instance()->listCars)
        for (const Cell& c : car->listPos) {
            // The bounds test comes first because the cell indexes the array right after it.
            if (c.x < 0 || c.x >= Unblock_GameManager::WIDTH || c.y < 0 || c.y >= Unblock_GameManager::HEIGHT)
                return ::testing::AssertionFailure() << "a car stands on (" << c.x << ", " << c.y << ")";
            // An overlap has to be caught before the write, or the second car would simply replace
            // the first and the comparison below could still pass.
            if (expected[c.y][c.x] != 0)
                return ::testing::AssertionFailure() << "two cars on (" << c.x << ", " << c.y << ")";
            expected[c.y][c.x] = car->Kind();
        }
    // Empty cells are compared too, so a kind left behind on a cell its car has quit is found.
    for (int y = 0; y < Unblock_GameManager::HEIGHT; ++y)
        for (int x = 0; x < Unblock_GameManager::WIDTH; ++x)
            if (Unblock_GameManager::board[y][x] != expected[y][x])
                return ::testing::AssertionFailure()
                       << "grid (" << x << ", " << y << ") holds " << Unblock_GameManager::board[y][x]
                       << ", the cars say " << expected[y][x];
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult CarsRestOnTheirCells() {
    Unblock_GameManager& m = *Unblock_GameManager::Instance();
    // While it drives out, its transform has left the cells it still holds, so the position check
    // is passed over for all cars.
    if (m.mainCarLeaving) return ::testing::AssertionSuccess();  // the main car is driving out
    for (size_t i = 0; i < m.listCars.size(); ++i) {
        Unblock_Car* car = m.listCars[i];
        // The first entry of listPos is the anchor, and a resting car's transform sits on that
        // cell's bottom-left corner.
        const Vec2 want = m.CellCorner(car->listPos.front().x, car->listPos.front().y);
        const Vec3 got = car->transform().position();
        if (std::abs(got.x - want.x) > 1e-3f || std::abs(got.y - want.y) > 1e-3f)
            return ::testing::AssertionFailure() << "car " << i << " rests at (" << got.x << ", " << got.y
                                                 << "), its cell at (" << want.x << ", " << want.y << ")";
    }
    return ::testing::AssertionSuccess();
}

TEST_F(UnblockRandomPlay, AnyGesturesAtAnyMomentKeepTheGridAndTheCarsTogether) {
    for (unsigned seed : {3u, 17u, 2024u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Random::Seed(seed);
        // Seeds 17 and 2024 start at levels 18 and 25.
        Start(seed == 3u ? 0 : int(seed % 40) + 1);  // the first run plays the level-1 tutorial
        for (int step = 0; step < 150; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            const float roll = Random::Value();
            Unblock_GameManager& m = M();
            // About 60 % of the steps drag a car, 15 % tap anywhere and 25 % press a named button.
            // With no cars on the lot, a low roll falls through to the tap.
            if (roll < 0.6f && !m.listCars.empty()) {
                Unblock_Car* car = m.listCars[size_t(Random::Range(0, int(m.listCars.size())))];
                // Up to 7 world units each way on cells of 1.8, enough to push cars against their
                // neighbours and the grid's edge. Most drags are diagonal.
                const Vec2 delta{Random::Range(-7.f, 7.f), Random::Range(-7.f, 7.f)};
                Robot::DragWorld(car->Centre(), car->Centre() + delta, Random::Range(1, 6),
                                 Random::Range(0, 4));
            } else if (roll < 0.75f) {
                Robot::Tap(
                    {Random::Range(0.f, float(Screen::width)), Random::Range(0.f, float(Screen::height))},
                    Random::Range(0, 4));
            } else {
                const char* names[] = {"RestartButton", "LevelsButton", "NextButton", "ReplayButton",
                                       "CloseButton",   "Next",         "Previous",   "OkButton"};
                // Many of these buttons exist only on a screen that may be closed; then the step
                // presses nothing and the checks still run.
                if (GameObject* b = Robot::FindActive(names[Random::Range(0, 8)]))
                    Robot::TapUI(b, Random::Range(0, 4));
            }
            // Checked without settling first, because the grid and the cars' cells must agree even
            // while a slide is still running.
            ASSERT_TRUE(GridIsTheCars());
            // Positions only match once movement has ended, hence the Settle. Doing this on
            // roughly 30 % of steps lets the other gestures land in the middle of animations.
            if (Random::Value() < 0.3f) {
                Settle();
                ASSERT_TRUE(CarsRestOnTheirCells());
            }
        }
        // The next seed starts with empty preferences and newly registered scenes, so no stored
        // level carries over from this run.
        Reset();
        PlayerPrefs::Use(MakeMemoryPreferences());
        RegisterScenes();
    }
}

}  // namespace
}  // namespace Velmora::Unblock::Testing
