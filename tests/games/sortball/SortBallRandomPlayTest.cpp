// A bounded random session through the real scene: taps on tubes at any moment (balls lifted,
// flying, dropping), undo, the extra tube, replay, the level select, the stores and the win
// popup's buttons, in any order. The tube objects must always hold what the rules hold, no ball
// may be lost or doubled, and once things settle every ball stands in its slot.
#include <set>
#include <string>

#include "platform/random.h"
#include "tests/games/sortball/SortBallSceneFixture.h"

namespace Velmora::SortBall::Testing {
namespace {

using SortBallRandomPlay = SortBallScene;

int BallCount(const std::vector<std::vector<int>>& tubes) {
    int n = 0;
    for (const auto& t : tubes) n += static_cast<int>(t.size());
    return n;
}

TEST_F(SortBallRandomPlay, AnyTapsAtAnyMomentKeepTheTubesAndTheRulesTogether) {
    // Small levels of the player's own kind, so random taps also finish some of them.
    WriteLevel(3, MakeBoard(2, {{0, 1}, {1, 0}, {}}));
    WriteLevel(4, MakeBoard(3, {{0, 1, 2}, {2, 1, 0}, {1, 0, 2}, {}, {}}));
    for (unsigned seed : {1u, 7u, 99u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Random::Seed(seed);
        Open(int(seed % 4) + 1);
        GrantVideos();
        for (int step = 0; step < 200; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            const float roll = Random::Value();
            if (roll < 0.7f && !manager->listTubes.empty()) {
                Tap(Random::Range(0, int(manager->listTubes.size())), Random::Range(0, 6));
            } else {
                const char* names[] = {"UndoButton",        "AddTubeButton", "ReplayButton", "NextButton",
                                       "LevelSelectButton", "Close",         "OK",           "Ok",
                                       "LevelButton"};
                if (GameObject* b = Robot::FindActive(names[Random::Range(0, 9)]))
                    Robot::TapUI(b, Random::Range(0, 6));
            }
            const auto held = Stacks();
            ASSERT_EQ(held, manager->play.Board().Tubes());
            ASSERT_EQ(BallCount(held), static_cast<int>(manager->levelCurrent.pieces.size()));
            std::set<SortBall_BallAgent*> balls;
            for (auto* t : manager->listTubes) balls.insert(t->ballsInTube.begin(), t->ballsInTube.end());
            ASSERT_EQ(static_cast<int>(balls.size()), BallCount(held)) << "a ball stands in two places";
            if (Random::Value() < 0.25f) {
                Settle();
                ASSERT_TRUE(BallsInPlace());
            }
        }
        Reset();
        PlayerPrefs::Use(nullptr);
    }
}

}  // namespace
}  // namespace Velmora::SortBall::Testing
