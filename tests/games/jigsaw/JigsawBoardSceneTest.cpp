// The board in the real scene: building a level, the pools, the level number, and shapes carried
// by the pointer through the trigger contacts: fit, highlight, snap, return, pick up, the win.
#include <gtest/gtest.h>

#include "hub/Toast.h"
#include "platform/log.h"
#include "tests/games/jigsaw/JigsawSceneFixture.h"

namespace Velmora::Jigsaw::Testing {
namespace {

using Velmora::Testing::LogCapture;

// Two shapes side by side: a (three cells, an L) and b (three cells, an L turned).
const std::vector<std::string> kTwoLs = {
    "aab",
    "abb",
};

TEST_F(JigsawScene, BuildsGroundBlocksAndShapesFromTheLayers) {
    WriteLevel(1, {".a#b", "aaab"});
    Open(1);
    ASSERT_EQ(board->W, 4);
    ASSERT_EQ(board->H, 2);
    // Layer 0 read from the top: the first data row is y = 1.
    EXPECT_EQ(board->groundsList.size(), 7u);
    EXPECT_EQ(board->groundsList.front()->y, 1);
    EXPECT_EQ(board->GroundAt(0, 1), nullptr);
    SquareBoard* underBlock = board->GroundAt(2, 1);
    ASSERT_NE(underBlock, nullptr);
    EXPECT_EQ(underBlock->typeSquare(), TypeSquare::FIXED);
    SquareBoard* block = board->layerMatrix[1][2][1];
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->gameObject->name, "Block");
    EXPECT_EQ(block->squareImage->sprite, block->sprite[2]);
    EXPECT_EQ(board->GroundAt(0, 0)->typeSquare(), TypeSquare::NONE);
    // The grid is centred: the corner squares sit symmetric about the board's middle.
    const Vec2 a = board->GroundAt(0, 0)->transform().anchoredPosition;
    const Vec2 b = board->GroundAt(3, 1)->transform().anchoredPosition;
    EXPECT_NEAR(a.x + b.x, 0, 1e-3f);
    EXPECT_NEAR(a.y + b.y, 0, 1e-3f);
    EXPECT_NEAR(b.x - a.x, 3 * board->sizeBlock, 1e-3f);
    // Shapes in layer order, at their solution offsets, drawn small in the store.
    ASSERT_EQ(store->listShapes.size(), 2u);
    EXPECT_EQ(shape(0)->shapeTiles.size(), 4u);
    EXPECT_EQ(shape(1)->minX, 3);
    EXPECT_EQ(shape(1)->minY, 0);
    EXPECT_EQ(shape(1)->shapeTileFitSquare(), 2);
    EXPECT_FLOAT_EQ(shape(1)->scaleBegin.x, 0.45f);
    EXPECT_FLOAT_EQ(shape(1)->sizeDelta.y, 166);
    EXPECT_TRUE(InStore(0));
}

TEST_F(JigsawScene, PoolsGrowForALargeLevelAndAreReusedByTheNext) {
    // 9 x 6 = 54 squares, 8 shapes, 54 tiles: above the 50, 7 and 20 made at the start.
    const std::vector<std::string> big = {
        "aaaabbbbc", "ddddbbccc", "deeeeffff", "dggggfhhh", "ddgggfhhh", "eeeeeffhh",
    };
    WriteLevel(1, big);
    WriteLevel(2, kTwoLs);
    Open(1);
    PoolingSystem* pool = PoolingSystem::Instance();
    EXPECT_EQ(pool->indexSquare(), 54);
    EXPECT_EQ(pool->indexShape(), 8);
    EXPECT_EQ(pool->indexTiles(), 54);
    EXPECT_EQ(pool->squareBoards.items().size(), 54u);
    board->SetPLevel(2);
    board->GenerateBoard();
    Frames(2);
    EXPECT_EQ(pool->indexSquare(), 6);
    EXPECT_EQ(pool->squareBoards.items().size(), 54u) << "pools only grow";
    int active = 0;
    for (SquareBoard* s : pool->squareBoards.items()) active += s->gameObject->activeInHierarchy();
    EXPECT_EQ(active, 6);
}

TEST_F(JigsawScene, TheLevelIsStoredClampedToTheLast) {
    WriteLevel(1, kTwoLs);
    Open(1);
    board->SetPLevel(201);
    EXPECT_EQ(board->level, 200);
    EXPECT_EQ(PlayerPrefs::GetInt(kGameKey), 200);
}

TEST_F(JigsawScene, ABrokenLevelLeavesAnEmptyBoardAndTheScreensWorking) {
    assets_.Write(LevelResourceName(4) + ".json", "{\"width\": 3, \"height\": 2, \"layers\": [7]}");
    LogCapture logs;
    Open(4);
    EXPECT_TRUE(board->groundsList.empty());
    EXPECT_TRUE(store->listShapes.empty());
    EXPECT_FALSE(board->loadError.empty());
    EXPECT_TRUE(logs.Has(Log::Level::Error, "Jigsaw/lvl4"));
    EXPECT_EQ(ui->levelName->text, "LEVEL 04");
    EXPECT_EQ(PlayerPrefs::GetInt(kGameKey), 4) << "progress is kept";
    GameMaster::CheckWin();
    EXPECT_EQ(Board::state, Board::STATE::NONE) << "an empty board is never won";
}

TEST_F(JigsawScene, AShapeCarriedOntoItsPlaceLightsItsSquaresAndSnaps) {
    WriteLevel(4, kTwoLs);
    Open(4);
    // Held over its place (pressed, moved, not let go): its three squares light up.
    Shape* a = shape(0);
    const Vec2 from = Canvas::CanvasToScreen(GrabPoint(*a)),
               to = Canvas::CanvasToScreen(DropPoint(*a, *board));
    Input::Feed({PointerAction::Move, from});
    Input::Feed({PointerAction::Down, from});
    for (int i = 1; i <= 12; ++i) {
        Input::Feed({PointerAction::Move, from + (to - from) * (float(i) / 12)});
        Frames(1);
    }
    Frames(2);
    EXPECT_TRUE(a->dragging());
    EXPECT_EQ(a->shapeTileFitSquare(), 0);
    EXPECT_EQ(Lit(), 3);
    EXPECT_TRUE(a->shapeTiles[0]->shadow->activeSelf());
    Input::Feed({PointerAction::Up, to});
    Frames(2);
    EXPECT_EQ(Lit(), 0);
    EXPECT_EQ(Played("jigsaw_fit_shape"), 1);
    EXPECT_EQ(Played("jigsaw_click_shape"), 1);
    for (ShapeTile* t : a->shapeTiles) {
        SquareBoard* sq = t->squareApply();
        ASSERT_NE(sq, nullptr);
        EXPECT_EQ(sq->currentType(), TypeSquare::SET);
        EXPECT_EQ(sq->shapeCurrent(), a->idShape);
        const Vec3 p = t->transform().position(), q = sq->transform().position();
        EXPECT_NEAR(p.x, q.x, 1e-2f);
        EXPECT_NEAR(p.y, q.y, 1e-2f);
        EXPECT_FALSE(t->shadow->activeSelf());
    }
    EXPECT_EQ(Board::state, Board::STATE::NONE) << "one shape still in the store";
}

TEST_F(JigsawScene, DropsThatDoNotFitGoBackToTheStoreWithoutTheFitSound) {
    struct Case {
        const char* what;
        Vec2 offsetInCells;
        bool fits;
    } cases[] = {
        {"exactly on its place", {0, 0}, true},
        {"a third of a cell off snaps onto the nearest squares", {0.3f, -0.3f}, true},
        {"half a cell off overlaps no square", {0.5f, 0}, false},
        {"one tile off the board's left edge", {-1, 0}, false},
        {"far from the board", {0, -6}, false},
    };
    WriteLevel(4, kTwoLs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        SetUp();
        WriteLevel(4, kTwoLs);
        Open(4);
        Carry(0, c.offsetInCells * board->sizeBlock);
        EXPECT_EQ(Played("jigsaw_fit_shape"), c.fits ? 1 : 0);
        EXPECT_EQ(InStore(0), !c.fits);
        EXPECT_EQ(shape(0)->shapeTileFitSquare(), c.fits ? 0 : 3);
        int held = 0;
        for (SquareBoard* s : board->groundsList) held += s->shapeCurrent() == 0;
        EXPECT_EQ(held, c.fits ? 3 : 0);
        if (c.fits) EXPECT_EQ(board->GroundAt(0, 0)->shapeCurrent(), 0);
    }
}

TEST_F(JigsawScene, SquaresHeldByAnotherShapeRefuseItAndPickingUpFreesThem) {
    // Two bars of two: either fits either row.
    WriteLevel(4, {"aa", "bb"});
    Open(4);
    Carry(0);
    ASSERT_FALSE(InStore(0));
    CarryTo(1, 0, 1);  // onto shape a's squares
    EXPECT_TRUE(InStore(1));
    EXPECT_EQ(shape(1)->shapeTileFitSquare(), 2);
    EXPECT_EQ(board->GroundAt(0, 1)->shapeCurrent(), 0);
    // Shape a picked up and dropped in the other row; b then fits where a was.
    CarryTo(0, 0, 0);
    EXPECT_EQ(board->GroundAt(0, 1)->shapeCurrent(), -1) << "freed";
    EXPECT_EQ(board->GroundAt(0, 1)->currentType(), TypeSquare::NONE);
    EXPECT_EQ(board->GroundAt(0, 0)->shapeCurrent(), 0);
    EXPECT_EQ(shape(0)->shapeTileFitSquare(), 0);
    CarryTo(1, 0, 1);
    EXPECT_FALSE(InStore(1));
    EXPECT_EQ(Board::state, Board::STATE::WIN);
}

TEST_F(JigsawScene, PickingUpAPlacedShapeAndDroppingItBackFitsAgain) {
    WriteLevel(4, kTwoLs);
    Open(4);
    Carry(0);
    ASSERT_EQ(shape(0)->shapeTileFitSquare(), 0);
    // Pressed and lifted: its squares are free while it is held.
    const Vec2 at = Canvas::CanvasToScreen(GrabPoint(*shape(0)));
    Input::Feed({PointerAction::Move, at});
    Input::Feed({PointerAction::Down, at});
    Frames(1);
    Input::Feed({PointerAction::Move, at + Vec2{0, 80}});
    Frames(3);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 1}})
        EXPECT_EQ(board->GroundAt(x, y)->shapeCurrent(), -1);
    EXPECT_GT(shape(0)->shapeTileFitSquare(), 0);
    Input::Feed({PointerAction::Up, at + Vec2{0, 80}});
    Frames(3);
    Carry(0);
    EXPECT_EQ(shape(0)->shapeTileFitSquare(), 0);
    EXPECT_EQ(board->GroundAt(0, 0)->shapeCurrent(), 0);
}

TEST_F(JigsawScene, TheLastShapeWinsOnceAndTheGroundGrows) {
    WriteLevel(4, kTwoLs);
    Open(4);
    const int coins = GM_Utils::COIN;
    Carry(0);
    Carry(1);
    EXPECT_EQ(Board::state, Board::STATE::WIN);
    Frames(20);
    EXPECT_NEAR(board->groundsList[0]->transform().localScale.x, 1.3f * board->scale, 1e-3f);
    // More checks while won change nothing; a drag is refused.
    GameMaster::CheckWin();
    GameMaster::CheckWin();
    EXPECT_EQ(Board::state, Board::STATE::WIN);
    Carry(0);
    EXPECT_FALSE(InStore(0));
    EXPECT_FALSE(ui->win->isShowing) << "the panel waits 0.4 + 1.5 s";
    ASSERT_TRUE(Robot::WaitFor([this] { return ui->win->isShowing; }, 2.5f));
    EXPECT_EQ(Played("jigsaw_win"), 1);
    EXPECT_EQ(GM_Utils::coin, coins + kWinCoins) << "paid once";
    EXPECT_EQ(board->level, 5);
    EXPECT_EQ(PlayerPrefs::GetInt(kGameKey), 5);
}

}  // namespace
}  // namespace Velmora::Jigsaw::Testing
