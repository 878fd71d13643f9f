// Random presses, drags and button taps at any moment: the tiles on screen always agree with the
// rules' board, and the player can always get back to a playable level.
#include <cmath>

#include "games/tumbleway/TW_LevelSelected.h"
#include "platform/random.h"
#include "platform/tween.h"
#include "tests/games/tumbleway/SceneFixture.h"

namespace Velmora::Tumbleway::Testing {
namespace {

using TumblewayRandomPlay = SceneTest;

// Every tile stands where the board says, with its openings; once settled also on its cell's
// origin with its picture turned as far as the board's turns.
void ExpectTilesAgreeWithTheBoard(bool settled) {
    TW_GameManager& m = *TW_GameManager::Instance;
    ASSERT_TRUE(m.board);
    ASSERT_EQ(m.tiles.size(), m.board->Tiles().size());
    for (TW_Tile* tile : m.tiles) {
        ASSERT_NE(tile, nullptr);
        const BoardTile& model = m.board->Tile(tile->boardIndex);
        ASSERT_EQ(tile->X, model.X);
        ASSERT_EQ(tile->Y, model.Y);
        ASSERT_EQ(tile->direction, model.direction);
        ASSERT_EQ(m.GetTile(model.X, model.Y), tile) << "two tiles on one cell";
        if (!settled) continue;
        ASSERT_EQ(m.BuiltLevel(), m.level) << "the board is not the level being played";
        ASSERT_EQ(m.ui->nameLevel->text, "LEVEL " + std::to_string(m.level));
        Vec3 at = tile->transform().position(), want = m.CellOrigin(model.X, model.Y);
        ASSERT_NEAR(at.x, want.x, 1e-3f);
        ASSERT_NEAR(at.y, want.y, 1e-3f);
        ASSERT_NEAR(tile->transform().localScale.x, 1.f, 1e-3f);
        if (tile->rotateTransform) {
            float angle = std::remainder(
                tile->rotateTransform->localRotation - TW_Tile::AngleFor(model.quarterTurns), 360.f);
            ASSERT_NEAR(angle, 0.f, 0.01f);
        }
    }
}

// Whatever screen is up: leave it the way a player would.
void LeaveScreens() {
    TW_UIController& ui = *TW_GameManager::Instance->ui;
    if (ui.win->gameObject->activeSelf()) Robot::TapUI(ui.win->nextButton->gameObject, 60);
    if (ui.levelSelected->OnScreen()) Robot::TapUI(ui.levelSelected->close->gameObject, 60);
    if (ui.pauseScreen->activeSelf()) Robot::TapUI(ui.buttonContinue->gameObject, 60);
}

TEST_F(TumblewayRandomPlay, AnyGestureOrButtonAtAnyMomentKeepsTilesAndRulesTogether) {
    const char* buttons[] = {"Undo", "Back",      "Levels", "Pause",           "Continue",    "Close",
                             "Next", "PauseHome", "Level3", "PreviousChapter", "NextChapter", "Level9"};
    for (unsigned seed : {3u, 11u, 42u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Random::Seed(seed);
        TW_GameManager::level = TW_GameManager::levelMax = 1;
        Start(12);
        for (int step = 0; step < 150; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            TW_GameManager& m = M();
            if (Random::Value() < 0.7f) {
                Vec2 from = m.CellCentre(Random::Range(0, TW_GameManager::WIDTH),
                                         Random::Range(0, TW_GameManager::HEIGHT));
                if (Random::Value() < 0.3f) {
                    Robot::TapWorld(from, Random::Range(0, 8));
                } else {
                    static const Vec2 sides[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
                    Vec2 by = sides[Random::Range(0, 4)] * Random::Range(0.3f, 1.4f);
                    Robot::DragWorld(from, from + by, Random::Range(1, 6), Random::Range(0, 8));
                }
            } else if (GameObject* b = Robot::FindActive(buttons[Random::Range(0, 12)])) {
                Robot::TapUI(b, Random::Range(0, 20));
            }
            ExpectTilesAgreeWithTheBoard(false);
            if (Random::Value() < 0.15f) {
                Robot::WaitSeconds(3.f);
                ExpectTilesAgreeWithTheBoard(true);
            }
        }
        // However it was left, the level being played comes up and can be won.
        Robot::WaitSeconds(4.f);
        LeaveScreens();
        LeaveScreens();
        ASSERT_TRUE(WaitForLevel(M().level, 6.f)) << "stuck on level " << M().level;
        EXPECT_EQ(M().ui->nameLevel->text, "LEVEL " + std::to_string(M().level));
        EXPECT_TRUE(WinThroughInput());
    }
}

}  // namespace
}  // namespace Velmora::Tumbleway::Testing
