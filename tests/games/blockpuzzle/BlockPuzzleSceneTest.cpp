// The real "Block Puzzle" scene in a clean engine: drops go through the robot's drags (input,
// the shape's drag events, trigger contacts between tiles and squares), so these tests see what
// a finger would.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "ads/ADSManager.h"
#include "games/blockpuzzle/BlockPuzzleScene.h"
#include "games/blockpuzzle/BoardManager.h"
#include "games/blockpuzzle/BreakEffect.h"
#include "games/blockpuzzle/EndGameComponent.h"
#include "games/blockpuzzle/InventoryStored.h"
#include "games/blockpuzzle/PoolingSystem.h"
#include "games/blockpuzzle/Shape.h"
#include "games/blockpuzzle/ShapeTile.h"
#include "games/blockpuzzle/SquareBoard.h"
#include "games/blockpuzzle/UIController.h"
#include "games/blockpuzzle/module.h"
#include "games/blockpuzzle/rules/ShapeCatalogue.h"
#include "games/blockpuzzle/rules/Tutorial.h"
#include "hub/GM_Utils.h"
#include "hub/Toast.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/robot.h"
#include "tests/games/blockpuzzle/BlockPuzzleSceneBoards.h"
#include "tests/platform/engine_fixture.h"
#include "tests/platform/services_test_support.h"
#include "tests/support/button_rules.h"
#include "tests/support/next_move.h"

namespace Velmora::BlockFit {
namespace {

// The straight four dropped down column 9 (top at row 3) fills column 9 and row 0 at once.
const std::vector<std::string> kRowAndColumn = {
    ".........#", "#........#", "##.......#", "###...#..#", "####.##..#",
    "#####.#.##", "##.####.#.", "###.#####.", "#.#######.", "#########.",
};

// Each test calls Open first, which builds the scene and fills the pointers below. Deal then
// replaces the shapes on offer, and Drop plays one of them through pointer input. Animations and
// delayed checks need frames to run, so the waits between an action and its expectations matter.
class BlockPuzzleScene : public Testing::EngineTest {
  protected:
    // The scratch folder is searched before the shipped assets, so a test can write a file under a
    // shipped name and have the scene load that one instead, provided it does so before Open. The
    // fixed seed makes the random deals repeat from run to run.
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::Use(nullptr);
        Resources::SetSearchPaths({assets_.path(), ShippedAssets()});
        ADSManager::ads = nullptr;
        Random::Seed(5);
    }
    // The search paths are static and outlive the fixture, so the scratch folder is taken out of
    // them again for the tests that follow.
    void TearDown() override {
        EngineTest::TearDown();
        Resources::SetSearchPaths({ShippedAssets()});
    }

    // A stored 0 under GAME already counts as an earlier visit, so a returning player gets no
    // tutorial; without the key the scene starts it. The key has to be written before the scene is
    // built.
    void Open(bool returning) {
        if (returning) PlayerPrefs::SetInt(BoardManager::GAME, 0);
        {
            BuildScope scope;
            BuildGameScene();
        }
        // Looked up again on each call, since a test may reset the engine and open a second scene,
        // and pointers into the first would then be stale.
        board = FindObjectOfType<BoardManager>();
        ui = FindObjectOfType<UIController>();
        end = ui->endGameComponent;
        inventory = board->inventoryStored;
        Frames(20);  // started, the deal scaled in
    }
    // Shapes are taken by catalogue name in the order given, one per slot from slot 0, and a name
    // may repeat.
    void Deal(const std::vector<std::string>& names) {
        std::vector<ShapeData> shapes;
        for (const std::string& name : names)
            for (const ShapeData& s : ShapeCatalogue())
                if (s.name == name) shapes.push_back(s);
        // An unknown name adds nothing, so the counts differ. ASSERT leaves only this helper: the
        // calling test runs on with the deal it had before.
        ASSERT_EQ(shapes.size(), names.size());
        inventory->SpawnGiven(shapes);
        Frames(20);
    }
    // Fetch the shape again after a new deal rather than keeping the pointer. Indices hold while a
    // deal is played: once slot 0 is dropped, the other two shapes are still at 1 and 2.
    Shape* Slot(int s) const { return inventory->listShapesCurrent[size_t(s)]; }
    // Drags the shape in slot `s` so its grid's top-left cell lands on (column, row), and lets go.
    void Drop(int s, int column, int row) {
        Shape* shape = Slot(s);
        // Fit takes the row first, the reverse of this method's arguments. The row is that of the
        // shape's top cells and the rest hangs below it: a vertical four at row 3 covers rows 3 to
        // 0.
        Robot::Drag(Robot::ScreenOfUI(shape->transform()), board->DragScreenPoint(*shape, Fit{row, column}),
                    8, 1, 2);
    }
    // Counts 60 frames to the second. Adding a half rounds to the nearest frame, so 0.35 s gives
    // 21 frames even if the float product comes out just under 21.
    void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }
    int ActiveEffects() const {
        int n = 0;
        // The pool also holds idle effects, so one counts only if its object is active and it is
        // still playing; the bool adds 1 or 0.
        for (BreakEffect* e : PoolingSystem::Instance->effects.items())
            n += e->gameObject->activeSelf() && e->isPlaying();
        return n;
    }

    Testing::ScratchDir assets_;
    // These four are null until Open and point into the scene; the fixture does not own them.
    BoardManager* board = nullptr;
    UIController* ui = nullptr;
    EndGameComponent* end = nullptr;
    InventoryStored* inventory = nullptr;
};

TEST_F(BlockPuzzleScene, TheFirstVisitGuidesTheOneDraggableShapeOntoTheHandsSquare) {
    Open(false);
    EXPECT_EQ(PlayerPrefs::GetInt(BoardManager::GAME, -1), 0) << "marked as seen when the tutorial starts";
    EXPECT_EQ(board->OccupiedGrid(), TutorialPictureGrid())
        << "the map, upside down: its first row at the bottom";
    EXPECT_TRUE(ui->TutorialOb->gameObject->activeSelf());
    EXPECT_TRUE(board->handTutorial->activeSelf());
    // indexChoose counts from 1, the slots from 0.
    const int chosen = TutorialAsset().indexChoose - 1;
    for (int s = 0; s < kInventorySlots; ++s) EXPECT_EQ(Slot(s)->canDrag, s == chosen) << "slot " << s + 1;

    // Another slot's shape does not move, even over free squares.
    Drop(chosen == 0 ? 1 : 0, 0, 9);
    EXPECT_EQ(board->drops, 0);
    EXPECT_EQ(Slot(chosen == 0 ? 1 : 0)->transform().parent(), inventory->inventories[chosen == 0 ? 1 : 0]);

    // Centred on the hand's square it fills the row and clears it.
    const ShapeData& shape = Slot(chosen)->shapeData;
    // W / 2 is whole division: a shape 3 wide starts one column left of the hand's square, one 4
    // wide starts two columns left.
    Drop(chosen, kTutorialTargetX - shape.W / 2, kTutorialTargetY);
    EXPECT_EQ(board->drops, 1);
    EXPECT_EQ(board->SCORE(), 100);
    EXPECT_EQ(ui->animScoreText->text, "+100");
    EXPECT_EQ(ui->TutorialText->text, "");
    EXPECT_FALSE(board->handTutorial->activeSelf());
    Seconds(0.25f);
    EXPECT_TRUE(ui->TutorialOb->gameObject->activeSelf()) << "the panel slides up for 0.5 s";
    // With the 15 frames before, these 21 make 0.6 s since the drop, just past the end of the
    // slide.
    Seconds(0.35f);
    EXPECT_FALSE(ui->TutorialOb->gameObject->activeSelf());
    EXPECT_FLOAT_EQ(ui->TutorialOb->anchoredPosition.y, 1000);
    for (int s = 0; s < kInventorySlots; ++s)
        if (s != chosen) EXPECT_TRUE(Slot(s)->canDrag) << "the others are free to move once the line cleared";
}

TEST_F(BlockPuzzleScene, TheTutorialTextIsTypedOneCharacterEvery20Milliseconds) {
    Open(false);
    ui->SetTutorialText("Drop it");
    EXPECT_EQ(ui->TutorialText->text, "D") << "the first character at once";
    std::vector<size_t> lengths;
    for (int i = 0; i < 8; ++i) {
        // Each frame lasts one typing step, so six frames take the length from 1 to 7, and the
        // last two show that it stops at the end of the text.
        Frames(1, 0.02f);
        lengths.push_back(ui->TutorialText->text.size());
    }
    EXPECT_EQ(lengths, (std::vector<size_t>{2, 3, 4, 5, 6, 7, 7, 7}));
    EXPECT_EQ(ui->TutorialText->text, "Drop it");
}

TEST_F(BlockPuzzleScene, ADropOverAnOccupiedSquareOrOffTheBoardReturnsTheShapeToItsSlot) {
    Open(true);
    // A picture's first string is row 9, so this single string occupies (0, 9) and leaves the rest
    // of the board free.
    board->PlaceTiles(GridFromPicture({"#........."}));
    Deal({"Domino horizontal", "Dot", "Dot"});
    // The domino covers two columns: at (0, 9) its left half meets the occupied square, at (9, 9)
    // its right half would need column 10, and row -3 lies below the board.
    for (auto [column, row] : {std::pair{0, 9}, std::pair{9, 9}, std::pair{4, -3}}) {
        SCOPED_TRACE(std::to_string(column) + "," + std::to_string(row));
        Drop(0, column, row);
        // Gives the shape time to travel back and regain its resting scale before both are
        // checked.
        Seconds(0.3f);
        EXPECT_EQ(board->drops, 0);
        EXPECT_EQ(Slot(0)->transform().parent(), inventory->inventories[0]);
        EXPECT_NEAR(Slot(0)->transform().localScale.x, Shape::kRestScale, 1e-4);
        for (const auto& line : board->squareBoards)
            for (const SquareBoard* square : line) {
                // Looks at the whole board, so a tile left on a square by a refused drop is caught
                // wherever it is; only the tile placed at the start may remain.
                EXPECT_EQ(square->currentTile != nullptr, square->X == 0 && square->Y == 9);
                EXPECT_FALSE(square->shadow->gameObject->activeSelf()) << "no preview left behind";
            }
    }
    // The same shape now lands on free squares, which shows that the refusals left it usable. The
    // score stays 0 because no line is filled.
    Drop(0, 1, 9);
    EXPECT_EQ(board->drops, 1);
    EXPECT_EQ(board->SCORE(), 0);
    for (int x : {1, 2}) {
        SquareBoard* square = board->squareBoards[9][size_t(x)];
        EXPECT_TRUE(square->Occupied());
        // A placed tile becomes a child of its square and no longer hangs under the shape.
        EXPECT_EQ(square->currentTile->transform().parent(), &square->transform());
    }
}

TEST_F(BlockPuzzleScene, ARowAndAColumnAtOnceScore200AndTheirCrossingIsClearedOnce) {
    Open(true);
    const Grid before = GridFromPicture(kRowAndColumn);
    board->PlaceTiles(before);
    Deal({"I4 vertical", "Dot", "Dot"});
    // Read before the drop, so the check counts only the popups this drop causes.
    const int popups = ui->popups;
    Drop(0, 9, 3);
    EXPECT_EQ(board->SCORE(), 200);
    EXPECT_EQ(ui->popups, popups + 1) << "one popup for both lines";
    EXPECT_EQ(ui->animScoreText->text, "+200");
    Seconds(0.4f);  // both routines done, square by square; the first bursts still flying
    // 10 + 10 - 1 = 19; a count of 20 would mean the crossing at (9, 0) burst twice.
    EXPECT_EQ(ActiveEffects(), 19) << "ten squares of the row, ten of the column, the shared one once";
    Seconds(0.6f);
    // The expected board is the old one without row 0 and column 9. The dropped cells (9, 0) to
    // (9, 3) need no adding, as they lie in the cleared column.
    Grid after = before;
    for (int i = 0; i < kBoardSize; ++i) {
        after.Set(i, 0, false);
        after.Set(9, i, false);
    }
    EXPECT_EQ(board->OccupiedGrid(), after);
}

TEST_F(BlockPuzzleScene, AfterTheLastShapeOfADealEverySlotGetsAShapeThatFitsTheBoardAsItStands) {
    Open(true);
    board->PlaceTiles(GridFromPicture(kCrowded));
    Deal({"Dot", "Dot", "Dot"});
    // The three drops go to different rows and columns, and each leaves at least two squares free
    // in both its row and its column. So no line clears and the board stays crowded.
    Drop(0, 1, 9);
    Drop(1, 2, 8);
    EXPECT_EQ(inventory->numberShapeCurrent, 1);
    // Playing the last shape brings the new deal by itself, so the test does not call Deal here.
    Drop(2, 0, 7);
    Frames(15);
    ASSERT_EQ(inventory->listShapesCurrent.size(), size_t(kInventorySlots));
    EXPECT_EQ(inventory->numberShapeCurrent, kInventorySlots);
    for (int s = 0; s < kInventorySlots; ++s) {
        EXPECT_TRUE(Slot(s)->gameObject->activeSelf());
        EXPECT_EQ(Slot(s)->transform().parent(), inventory->inventories[size_t(s)]);
        // Tested against the board after the three drops, not the one this deal began with.
        EXPECT_TRUE(CheckCanDrag(Slot(s)->shapeData, board->OccupiedGrid())) << Slot(s)->shapeData.name;
        EXPECT_EQ(Slot(s)->shapeData.TileCount(), 1) << "only single squares are left free";
    }
}

TEST_F(BlockPuzzleScene, WhenNoShapeFitsTheyGreyOutAndTheGameOverOpensOnce2sLater) {
    PlayerPrefs::SetString(BoardManager::BEST, "damaged");  // read as no best score yet
    Open(true);
    EXPECT_EQ(ui->best->text, "BEST 0");
    board->PlaceTiles(GridFromPicture(kCrowded));
    board->SetSCORE(300);
    const int coins = GM_Utils::COIN;
    // The Dot still fits a single free square, so this deal greys two shapes without ending the
    // game.
    Deal({"Square 3x3", "I5 horizontal", "Dot"});
    EXPECT_FALSE(Slot(0)->canDrag);
    EXPECT_FALSE(Slot(1)->canDrag);
    EXPECT_TRUE(Slot(2)->canDrag);
    EXPECT_FLOAT_EQ(Slot(0)->shapeTiles[0]->image->color.a, 0.7f);
    EXPECT_FLOAT_EQ(Slot(2)->shapeTiles[0]->image->color.a, 1.f);
    // A greyed shape cannot be dragged.
    Drop(0, 0, 9);
    EXPECT_EQ(Slot(0)->transform().parent(), inventory->inventories[0]);

    // A deal of shapes that fit nowhere ends the game.
    Deal({"Square 3x3", "I5 horizontal", "Square 2x2"});  // and 1/3 s for it to scale in
    // Deal ran 20 frames and this adds 93: 113 in all, short of the 120 that make 2 s. The 12
    // frames after the next check bring it to 125.
    Seconds(1.55f);
    EXPECT_FALSE(end->isShow) << "the loss test waits 2 s after the deal's placeability check";
    Seconds(0.2f);
    EXPECT_TRUE(end->isShow);
    // The score is paid out one coin per point, and it also becomes the best score because the
    // damaged entry counted as 0.
    EXPECT_EQ(GM_Utils::COIN, coins + 300);
    EXPECT_EQ(PlayerPrefs::GetInt(BoardManager::BEST), 300);
    // Tries both ways into the screen again, the loss test and a direct show; neither may raise
    // the count or pay the 300 a second time.
    inventory->CheckLose();
    end->OnShow();
    Seconds(3);
    EXPECT_EQ(end->shown, 1) << "the screen opens once until replay";
    EXPECT_EQ(GM_Utils::COIN, coins + 300);
}

TEST_F(BlockPuzzleScene, ReplayStartsAt0WithTheBoardBackInPlaceAndTheNextGameOverPaysOnlyItsOwnScore) {
    Open(true);
    Transform* picture = board->boardGameRectTransform;
    ASSERT_EQ(picture, &board->transform()) << "the board's picture is the manager's own object";
    // Parent and position are noted before the loss, because the game-over screen moves and
    // shrinks this same object and replay has to undo that.
    Transform* parent = picture->parent();
    const Vec2 place = picture->anchoredPosition;
    const int coins = GM_Utils::COIN;

    board->PlaceTiles(GridFromPicture(kCrowded));
    board->SetSCORE(300);
    Deal({"Square 3x3", "I5 horizontal", "Square 2x2"});
    // The loss test alone waits 2 s, so the limit of 8 leaves room for the screen to open and
    // become ready for the tap below.
    ASSERT_TRUE(Robot::WaitFor([this] { return end->ready; }, 8));
    EXPECT_EQ(picture->parent(), end->previewPivot) << "the board is shown small on the game-over screen";
    EXPECT_NEAR(picture->localScale.x, EndGameComponent::kPreviewScale, 1e-4);
    EXPECT_TRUE(Testing::ButtonsKeepTheHouseRules());

    ASSERT_TRUE(Robot::TapUI(end->Buttons[1]->gameObject, 2));  // Replay
    EXPECT_FALSE(end->gameObject->activeSelf());
    EXPECT_EQ(board->SCORE(), 0);
    EXPECT_EQ(ui->score->text, "0");
    EXPECT_EQ(picture->parent(), parent);
    EXPECT_EQ(picture->GetSiblingIndex(), 2);
    EXPECT_EQ(picture->anchoredPosition, place);
    EXPECT_FLOAT_EQ(picture->localScale.x, 1);
    // A default Grid has every square free.
    EXPECT_EQ(board->OccupiedGrid(), Grid{});
    EXPECT_EQ(inventory->numberShapeCurrent, kInventorySlots);

    board->PlaceTiles(GridFromPicture(kCrowded));
    board->SetSCORE(100);
    Deal({"Square 3x3", "I5 horizontal", "Square 2x2"});
    ASSERT_TRUE(Robot::WaitFor([this] { return end->ready; }, 8));
    // If the first game's score carried over, the second payout would be 400 and the total 700
    // instead of 400.
    EXPECT_EQ(GM_Utils::COIN, coins + 300 + 100) << "each game over pays that game's score alone";
    EXPECT_EQ(end->shown, 2);
}

TEST_F(BlockPuzzleScene, TheGameOverVideoPays99EveryTimeOrSaysNoneIsAvailable) {
    Open(true);
    const int coins = GM_Utils::COIN;
    end->Claim99();  // no ad service: nothing happens
    EXPECT_EQ(GM_Utils::COIN, coins);

    // A newly made service has no reward to give, so the claim shows the toast and pays nothing.
    auto* ads = GameObject::Create("Ads")->AddComponent<ADSManager>();
    ADSManager::ads = ads;
    end->Claim99();
    Frames(2);
    ASSERT_NE(Toast::Instance, nullptr);
    EXPECT_EQ(Toast::Instance->toastText->text, "ADS not available");
    EXPECT_EQ(GM_Utils::COIN, coins);

    ads->canPassReward = true;
    // The coins stand 99 above the start after the first claim and 198 after the second.
    for (int i = 1; i <= 2; ++i) {
        end->Claim99();
        Frames(2);
        EXPECT_EQ(GM_Utils::COIN, coins + 99 * i) << "the button stays and pays again";
        EXPECT_EQ(Toast::Instance->toastText->text, "You got 99 coins");
    }
    // The pointer is static and would otherwise stay set after this test.
    ADSManager::ads = nullptr;
}

TEST_F(BlockPuzzleScene, EveryButtonOfTheGameScreenKeepsTheHouseRulesOnTwoPhoneShapes) {
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{390, 844}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // Set before Open so that the scene is built for this size. The second screen is clearly
        // narrower for its height: 390 / 844 is about 0.46, 1080 / 1920 about 0.56.
        Screen::width = w;
        Screen::height = h;
        Open(true);
        EXPECT_TRUE(Testing::ButtonsKeepTheHouseRules());
        // Clears the first scene away, so that the next Open finds only the objects of its own.
        Reset();
        PlayerPrefs::Use(nullptr);
    }
}

TEST_F(BlockPuzzleScene, ABrokenTutorialMapLeavesTheTutorialOnAnEmptyBoard) {
    // The data array breaks off after two entries, so the text cannot be parsed. It has to be in
    // place before Open, which loads the map.
    assets_.Write(std::string(kTutorialMapPrefix) + "1.json",
                  R"({"width":10,"height":10,"layers":[{"data":[1,2)");
    Testing::LogCapture log;
    Open(false);
    EXPECT_EQ(board->OccupiedGrid(), Grid{});
    // Only the squares depend on the map; the panel and the draggable shape come up without it.
    EXPECT_TRUE(ui->TutorialOb->gameObject->activeSelf());
    EXPECT_TRUE(Slot(TutorialAsset().indexChoose - 1)->canDrag);
    EXPECT_TRUE(log.Has(Log::Level::Error, "tutorial"));
}

TEST_F(BlockPuzzleScene, TheRobotPlaysWholeGamesAndEachGameOverPaysThatGamesScore) {
    RegisterScenes();
    std::ostringstream out;
    RobotOptions options;
    options.seed = 3;
    options.games = 2;
    // The result and the report are both checked, so that a run which returns 0 without finishing
    // two games still fails. Open is not called, as Autoplay enters the game itself.
    EXPECT_EQ(Autoplay(options, out), 0) << out.str();
    EXPECT_NE(out.str().find("2 games, 2 ended, paid and replayed"), std::string::npos) << out.str();
}

// The browser test's way into a first game: nothing but the drops the robot reports, until the
// first lines score (the game has no levels and pays its score at game over).
TEST_F(BlockPuzzleScene, ItsRobotsReportedDropsScoreOnAFirstVisit) {
    // Instance may still be null when this is asked, which counts as not scored yet.
    const auto scored = [] { return BoardManager::Instance && BoardManager::Instance->SCORE() > 0; };
    const Velmora::Testing::FirstLevelByMoves r = Velmora::Testing::PlayFirstLevelByMoves(Module(), scored);
    ASSERT_TRUE(r.entered);
    EXPECT_TRUE(r.won) << "waiting for " << r.stuck;
    // Makes sure the score came from reported drops and was not there without any.
    EXPECT_GT(r.moves, 0);
    EXPECT_EQ(r.kinds, std::set<std::string>{"drag"});
}

}  // namespace
}  // namespace Velmora::BlockFit
