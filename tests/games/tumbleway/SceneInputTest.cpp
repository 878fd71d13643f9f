// Presses, slides, turns and undo through the real scene and pointer.
#include "games/tumbleway/rules/Solver.h"
#include "tests/games/tumbleway/SceneFixture.h"

namespace Velmora::Tumbleway::Testing {
namespace {

class TumblewaySceneInput : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        PutLevel(5, PlayBoard());
        Start(5);
    }
    static Vec3 OriginOf(int x, int y) { return M().CellOrigin(x, y); }
    static bool TileAt(int x, int y, const TW_Tile* tile) { return M().GetTile(x, y) == tile; }
};

// H stands on board cell (1, 3) with two empty cells to its right.
TEST_F(TumblewaySceneInput, DragThresholdsMoveAtMostOneCell) {
    struct Case {
        float drag;
        int endX;
        const char* moves;
    } cases[] = {{0.45f, 1, "0"}, {0.5f, 2, "1"}, {3.f, 2, "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag);
        Start(5);
        TW_Tile* h = M().GetTile(1, 3);
        ASSERT_NE(h, nullptr);
        // The centre falls on whole pixels, so the drag's length survives the trip to the screen.
        Vec2 from = M().CellCentre(1, 3);
        Robot::DragWorld(from, from + Vec2{c.drag, 0}, 10, 2);
        Frames(20);
        EXPECT_TRUE(TileAt(c.endX, 3, h));
        EXPECT_EQ(MovesShown(), c.moves);
        Vec3 at = h->transform().position(), want = OriginOf(c.endX, 3);
        EXPECT_NEAR(at.x, want.x, 1e-3f);
        EXPECT_NEAR(at.y, want.y, 1e-3f);
    }
}

TEST_F(TumblewaySceneInput, EqualDiagonalDragCountsAsVertical) {
    // H2 on (2, 2) has empty cells both above and to the right.
    TW_Tile* h2 = M().GetTile(2, 2);
    DragCell(2, 2, {0.6f, 0.6f});
    EXPECT_TRUE(TileAt(2, 3, h2));
    EXPECT_TRUE(M().IsEmptyTile(3, 2));
}

TEST_F(TumblewaySceneInput, DragTowardATakenCellMovesNothingAndUsesUpThePress) {
    TW_Tile* v = M().GetTile(0, 2);
    DragCell(0, 2, {0.8f, 0});  // the turning corner stands there
    EXPECT_TRUE(TileAt(0, 2, v));
    EXPECT_EQ(MovesShown(), "0");
    EXPECT_TRUE(M().listMovements.empty());
}

TEST_F(TumblewaySceneInput, AHeldTileLeansTowardTheDragAndARefusedSlideShakes) {
    // H on (1, 3) leans right under a drag short of the threshold, stays in its cell and comes
    // back to rest on release.
    TW_Tile* h = M().GetTile(1, 3);
    const Vec2 from = M().CellCentre(1, 3);
    Robot::Press(Robot::ScreenOfWorld(from));
    for (int i = 1; i <= 4; ++i) Robot::MoveTo(Robot::ScreenOfWorld(from + Vec2{0.3f * i / 4.f, 0}));
    Frames(2);
    const float lean = h->transform().position().x - OriginOf(1, 3).x;
    EXPECT_GT(lean, 0.02f);
    EXPECT_LE(lean, 0.12f + 1e-4f);
    EXPECT_NEAR(h->transform().position().y, OriginOf(1, 3).y, 1e-4f);
    EXPECT_TRUE(TileAt(1, 3, h));
    Robot::Release(Robot::ScreenOfWorld(from + Vec2{0.3f, 0}));
    Frames(20);
    EXPECT_TRUE(TileAt(1, 3, h));
    EXPECT_EQ(MovesShown(), "0");
    EXPECT_NEAR(Vec2::Distance(h->transform().position().xy(), OriginOf(1, 3).xy()), 0, 1e-4f);

    // V on (0, 2) dragged toward the taken cell to its right, and the locked blocker on (3, 1):
    // each shakes along the drag's axis while held and ends at rest in its cell.
    struct Case {
        struct {
            int x, y;
        } cell;
        Vec2 drag;
    };
    for (const Case& c : {Case{{0, 2}, {0.8f, 0}}, Case{{3, 1}, {-0.8f, 0}}}) {
        TW_Tile* tile = M().GetTile(c.cell.x, c.cell.y);
        const Vec2 at = M().CellCentre(c.cell.x, c.cell.y);
        const Vec3 rest = OriginOf(c.cell.x, c.cell.y);
        Robot::Press(Robot::ScreenOfWorld(at));
        for (int i = 1; i <= 4; ++i) Robot::MoveTo(Robot::ScreenOfWorld(at + c.drag * (i / 4.f)));
        float farthest = 0;
        for (int i = 0; i < 20; ++i) {
            Frames(1);
            farthest = std::max(farthest, std::abs(tile->transform().position().x - rest.x));
            EXPECT_NEAR(tile->transform().position().y, rest.y, 1e-4f);
        }
        EXPECT_GT(farthest, 0.005f) << c.cell.x;
        Robot::Release(Robot::ScreenOfWorld(at + c.drag));
        Frames(20);
        EXPECT_TRUE(TileAt(c.cell.x, c.cell.y, tile));
        EXPECT_NEAR(Vec2::Distance(tile->transform().position().xy(), rest.xy()), 0, 1e-4f) << c.cell.x;
    }
    EXPECT_EQ(MovesShown(), "0");
}

TEST_F(TumblewaySceneInput, TapTurnsClockwiseAndUndoTurnsBack) {
    TW_Tile* t = M().GetTile(1, 2);
    ASSERT_TRUE(t->canRotate);
    TapCell(1, 2);
    Frames(10);
    EXPECT_EQ(t->direction, (Openings{0, 1, 1, 0}));  // left-up became up-right
    EXPECT_EQ(M().board->Tile(t->boardIndex).direction, t->direction);
    EXPECT_FLOAT_EQ(t->rotateTransform->localRotation, -90.f);
    EXPECT_EQ(MovesShown(), "1");
    Undo();
    EXPECT_EQ(t->direction, (Openings{1, 1, 0, 0}));
    EXPECT_FLOAT_EQ(t->rotateTransform->localRotation, 0.f);
    EXPECT_EQ(MovesShown(), "0");
}

TEST_F(TumblewaySceneInput, SecondTapDuringATurnIsRefusedAndLeavesNoUndoEntry) {
    TW_Tile* t = M().GetTile(1, 2);
    TapCell(1, 2, 0);
    TapCell(1, 2, 0);  // within 0.1 s: the first turn is still running
    Frames(10);
    EXPECT_EQ(t->direction, (Openings{0, 1, 1, 0}));
    EXPECT_EQ(M().listMovements.size(), 1u);
    Undo();
    Undo();  // an empty stack only refreshes the counter
    EXPECT_EQ(t->direction, (Openings{1, 1, 0, 0}));
    EXPECT_FLOAT_EQ(t->rotateTransform->localRotation, 0.f);
    EXPECT_EQ(MovesShown(), "0");
}

TEST_F(TumblewaySceneInput, ReleaseAfterASlideNeverTurnsTheTile) {
    // The turning straight R on (1, 1) slides right into (2, 1); the release comes up exactly on
    // the world point whose numbers are its new cell, where a tap test against that cell would
    // have fired.
    TW_Tile* r = M().GetTile(1, 1);
    Vec2 from = M().CellCentre(1, 1);
    Robot::DragWorld(from, {2.f, 1.f}, 8, 2);
    Frames(20);
    EXPECT_TRUE(TileAt(2, 1, r));
    EXPECT_EQ(r->direction, (Openings{1, 0, 1, 0}));
    EXPECT_EQ(M().listMovements.size(), 1u);
}

TEST_F(TumblewaySceneInput, FourUndosAfterThreeSlidesAndATurnRestoreTheStart) {
    Level before = M().board->ToLevel();
    DragCell(1, 3, {0.8f, 0});  // H right
    DragCell(2, 3, {0.8f, 0});  // H right again
    DragCell(2, 2, {0, 0.8f});  // H2 up into the cell H left
    TapCell(1, 2);              // turn T
    Frames(10);
    EXPECT_EQ(MovesShown(), "4");
    EXPECT_NE(M().board->ToLevel(), before);
    for (int i = 0; i < 4; ++i) Undo();
    EXPECT_EQ(M().board->ToLevel(), before);
    EXPECT_EQ(MovesShown(), "0");
    for (TW_Tile* tile : M().tiles) {
        Vec3 at = tile->transform().position(), want = OriginOf(tile->X, tile->Y);
        EXPECT_NEAR(at.x, want.x, 1e-3f);
        EXPECT_NEAR(at.y, want.y, 1e-3f);
        const BoardTile& model = M().board->Tile(tile->boardIndex);
        EXPECT_EQ(tile->X, model.X);
        EXPECT_EQ(tile->Y, model.Y);
    }
}

TEST_F(TumblewaySceneInput, LockedTilesNeverMove) {
    // The start and the walled finish are locked; dragging them toward an empty cell does nothing.
    TW_Tile* blocker = M().GetTile(3, 1);
    ASSERT_TRUE(blocker->locked);
    DragCell(3, 1, {-0.8f, 0});
    EXPECT_TRUE(TileAt(3, 1, blocker));
    EXPECT_EQ(MovesShown(), "0");
}

TEST_F(TumblewaySceneInput, PressesOverTheScreensAreIgnored) {
    // While the pause screen is up the doors are closed over the board.
    M().ui->OpenPause();
    Frames(60);
    TW_Tile* h = M().GetTile(1, 3);
    DragCell(1, 3, {0.8f, 0});
    EXPECT_TRUE(TileAt(1, 3, h));
    M().ui->ContinueGame();
    Frames(90);
    EXPECT_TRUE(M().ui->DoorsOpen());
    DragCell(1, 3, {0.8f, 0});
    EXPECT_TRUE(TileAt(2, 3, h));
}

}  // namespace
}  // namespace Velmora::Tumbleway::Testing

namespace Velmora::Tumbleway::Testing {
namespace {

using TumblewayIntro = SceneTest;

TEST_F(TumblewayIntro, ASlideDuringTheIntroStillLetsTheTileGrowToFullSize) {
    PutLevel(5, PlayBoard());
    PlayerPrefs::SetInt(TW_GameManager::kFirstStartKey, 1);
    PlayerPrefs::SetInt(TW_GameManager::kLevelKey, 5);
    ASSERT_TRUE(SceneManager::LoadSceneNow(kSceneName));
    ASSERT_TRUE(Robot::WaitFor([] { return M().BuiltLevel() == 5; }, 2.f));
    Frames(3);
    TW_Tile* h = M().GetTile(1, 3);
    ASSERT_LT(h->transform().localScale.x, 1.f);  // still growing
    ASSERT_TRUE(M().board->Slide(1, 3, kRight));
    h->Move(2, 3, false);
    Frames(60);
    EXPECT_FLOAT_EQ(h->transform().localScale.x, 1.f);
    Vec3 at = h->transform().position(), want = M().CellOrigin(2, 3);
    EXPECT_NEAR(at.x, want.x, 1e-4f);
}

}  // namespace
}  // namespace Velmora::Tumbleway::Testing

namespace Velmora::Tumbleway::Testing {
namespace {

using TumblewayReleaseTest = SceneTest;

TEST_F(TumblewayReleaseTest, TapOnATileThatCannotTurnStillTestsTheTrack) {
    // Already joined (a file may be so; the shipped ones never are): start, straight, finish.
    PutLevel(5, MakeLevel(4, 4,
                          {Testing::Start(0, 0, kRight), Tile(1, 0, kStraightHorizontal), Finish(2, 0, kLeft),
                           Tile(0, 2, kBlocker)}));
    Start(5);
    EXPECT_FALSE(M().isWin);  // nothing is tested before a release
    TapCell(0, 1);            // the blocker: it cannot turn
    EXPECT_TRUE(M().isWin);
    EXPECT_TRUE(M().listMovements.empty());
    EXPECT_FALSE(M().listPos.empty());
    EXPECT_TRUE(Robot::WaitFor([] { return M().ui->win->Settled(); }, 10.f));
}

}  // namespace
}  // namespace Velmora::Tumbleway::Testing
