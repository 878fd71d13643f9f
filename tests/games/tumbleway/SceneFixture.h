#pragma once
// The real Tumbleway scene in a clean engine with a memory preferences store, driven through
// pointer gestures. Small hand-made levels can be put in an assets folder searched before the
// shipped one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "games/tumbleway/TW_GameManager.h"
#include "games/tumbleway/TW_UIController.h"
#include "games/tumbleway/TW_Win.h"
#include "games/tumbleway/TumblewayRobot.h"
#include "games/tumbleway/TumblewayScene.h"
#include "games/tumbleway/rules/Solver.h"
#include "hub/GM_Utils.h"
#include "platform/analytics.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "platform/robot.h"
#include "tests/games/tumbleway/TestLevels.h"
#include "tests/platform/engine_fixture.h"

namespace Velmora::Tumbleway::Testing {

class SceneTest : public Velmora::Testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::Use(MakeMemoryPreferences());
        TW_GameManager::level = TW_GameManager::levelMax = 1;
        TW_GameManager::isShowRate = false;
        GM_Utils::coin = 0;
        GM_Utils::SHOWRATEME = true;  // no rate prompt unless a test asks for it
        overrides_ = std::filesystem::temp_directory_path() /
                     ("tumbleway-scene-" + std::to_string(::getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(overrides_);
        std::filesystem::create_directories(overrides_ / "tumbleway");
        Resources::SetSearchPaths({overrides_.string(), AssetsDir()});
        Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
        Analytics::SetObserver([this](const std::string& name, const std::vector<Analytics::Parameter>&) {
            events.push_back(name);
        });
        RegisterScenes();
    }
    void TearDown() override {
        Log::SetSink({});
        Analytics::SetObserver({});
        EngineTest::TearDown();
        PlayerPrefs::Use(nullptr);
        Resources::SetSearchPaths({AssetsDir()});
        std::filesystem::remove_all(overrides_);
    }

    // Writes a level file into the folder searched first.
    void PutLevel(int n, const std::string& text) {
        std::ofstream(overrides_ / (LevelResourcePath(n) + ".json")) << text;
    }
    void PutLevel(int n, const Level& level) { PutLevel(n, LevelToJson(level)); }

    // Starts the scene as a player who has reached `stored` (0: a first start) and waits for
    // the level to be up.
    TW_GameManager& Start(int stored = 0, const std::string& scene = kSceneName) {
        if (stored > 0) {
            PlayerPrefs::SetInt(TW_GameManager::kFirstStartKey, 1);
            PlayerPrefs::SetInt(TW_GameManager::kLevelKey, stored);
        }
        EXPECT_TRUE(SceneManager::LoadSceneNow(scene));
        Frames(2);
        int expected = stored > 0 ? stored : 1;
        EXPECT_TRUE(WaitForLevel(expected)) << "level " << expected << " did not come up";
        return *TW_GameManager::Instance;
    }
    static TW_GameManager& M() { return *TW_GameManager::Instance; }

    // Drags from a board cell's centre by `delta` world units and releases there.
    static void DragCell(int x, int y, Vec2 delta, Vec2* releasedAt = nullptr) {
        Vec2 from = M().CellCentre(x, y);
        Robot::DragWorld(from, from + delta, 8, 2);
        if (releasedAt) *releasedAt = from + delta;
        Frames(20);
    }
    static void TapCell(int x, int y, int settle = 2) { Robot::TapWorld(M().CellCentre(x, y), settle); }
    static void Undo() {
        M().ui->PreviousMovement();
        Frames(24);  // the button's 0.1 s delay, then the 0.2 s slide back
    }
    static std::string MovesShown() { return M().ui->movementCount->text; }
    // Plays the solver's moves through the pointer and waits for the win screen.
    static bool WinThroughInput() {
        SolveResult solved = Solve(*M().board);
        if (!solved.Solved()) return false;
        for (const Move& move : solved.moves) PlayMove(move);
        return Robot::WaitFor([] { return M().ui->win->Settled(); }, 15.f);
    }

    std::vector<std::string> errors;
    std::vector<std::string> events;
    std::filesystem::path overrides_;
};

// A 4 x 4 test board (file rows from the top) on which nothing can finish the track: the
// finish is walled in by locked blockers.
//   row 0:  start>  H  .  .
//   row 1:  V       T  H2 .
//   row 2:  B       R  .  B
//   row 3:  B       B  B  <finish
// H, H2: movable straights; T: a turning corner (left-up); R: a turning straight; B: locked blockers.
inline Level PlayBoard() {
    return MakeLevel(
        4, 4,
        {Start(0, 0, kRight), Tile(1, 0, kStraightHorizontal), Tile(0, 1, kStraightVertical),
         Tile(1, 1, kTurnCornerLeftUp), Tile(2, 1, kStraightHorizontal), Tile(0, 2, kBlocker, true),
         Tile(1, 2, kTurnStraightHorizontal), Tile(3, 2, kBlocker, true), Tile(0, 3, kBlocker, true),
         Tile(1, 3, kBlocker, true), Tile(2, 3, kBlocker, true), Finish(3, 3, kLeft)});
}

}  // namespace Velmora::Tumbleway::Testing
