// The guided first two levels: the hand, the only tile that can be picked, and undo.
#include "tests/games/tumbleway/SceneFixture.h"

namespace Velmora::Tumbleway::Testing {
namespace {

using TumblewayTutorial = SceneTest;

// File cell (x, y) as a board cell on a 4 x 4 board.
constexpr int B(int fileY) {
    return 3 - fileY;
}

TEST_F(TumblewayTutorial, LevelOneGuidesItsOneSlideAndIgnoresOtherTiles) {
    Start();
    ASSERT_TRUE(CONFIG::isInTutorial);
    ASSERT_EQ(M().tutorials.size(), 1u);
    EXPECT_TRUE(M().handTutorial->activeSelf());
    // The straight next to the start could slide into the gap, but it is not the guided tile.
    TW_Tile* other = M().GetTile(1, B(3));
    DragCell(1, B(3), {0.8f, 0});
    EXPECT_EQ(M().GetTile(1, B(3)), other);
    EXPECT_EQ(MovesShown(), "0");
    // The hand slides from the guided tile toward its target and starts again.
    Vec3 target = M().tutorials.front().GetTarget();
    bool reached = false;
    for (int i = 0; i < 60 && !reached; ++i) {
        Frames(1);
        Vec3 at = M().handTutorial->transform.position();
        reached = std::abs(at.x - target.x) < 0.2f && std::abs(at.y - target.y) < 0.2f;
    }
    EXPECT_TRUE(reached);
    DragCell(2, B(2), {0, -0.8f});
    EXPECT_TRUE(M().tutorials.empty());
    EXPECT_FALSE(M().handTutorial->activeSelf());
    EXPECT_TRUE(M().isWin);
    EXPECT_TRUE(Robot::WaitFor([] { return M().ui->win->Settled(); }, 10.f));
}

TEST_F(TumblewayTutorial, UndoingAGuidedSlideBringsItsStepBack) {
    Start(2);
    ASSERT_EQ(M().tutorials.size(), 2u);
    TW_Tile* first = M().tutorials[0].tile;
    DragCell(1, B(1), {0, 0.8f});
    ASSERT_EQ(M().tutorials.size(), 1u);
    Undo();
    // Without its step the level could not be finished: only the second tile may be picked, and
    // it has nowhere to go.
    ASSERT_EQ(M().tutorials.size(), 2u);
    EXPECT_EQ(M().tutorials[0].tile, first);
    EXPECT_TRUE(M().handTutorial->activeSelf());
    DragCell(1, B(1), {0, 0.8f});
    DragCell(1, B(2), {0, 0.8f});
    EXPECT_TRUE(M().tutorials.empty());
    EXPECT_TRUE(M().isWin);
}

}  // namespace
}  // namespace Velmora::Tumbleway::Testing
