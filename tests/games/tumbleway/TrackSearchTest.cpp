#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/tumbleway/rules/TrackSearch.h"
#include "tests/games/tumbleway/TestLevels.h"

namespace Velmora::Tumbleway {
namespace {

using namespace Testing;

// A board of free-form openings for the walk itself, beyond what the catalogue offers:
// each cell is "" (empty) or letters of its open sides (l, u, r, d), "F" marks the finish.
// Rows are given top first, like the files.
struct SketchView {
    std::vector<std::vector<std::string>> rowsTopFirst;
    int Width() const { return static_cast<int>(rowsTopFirst[0].size()); }
    int Height() const { return static_cast<int>(rowsTopFirst.size()); }
    const std::string& CellAt(int x, int y) const { return rowsTopFirst[Height() - 1 - y][x]; }
    int At(int x, int y) const { return CellAt(x, y).empty() ? -1 : y * Width() + x; }
    bool Open(int key, int side) const {
        return CellAt(key % Width(), key / Width()).find("lurd"[side]) != std::string::npos;
    }
    int ForceDirect(int) const { return -1; }
    bool IsFinish(int key) const {
        return CellAt(key % Width(), key / Width()).find('F') != std::string::npos;
    }
};

bool Walk(const SketchView& view, int x, int y) {
    std::vector<uint8_t> visited(view.Width() * view.Height(), 0);
    visited[y * view.Width() + x] = 1;
    return GreedyTrackWalk(view, x, y, visited, [](int, int) {});
}

TEST(TumblewayTrackWalk, TakesTheFirstSideInOrderAndNeverBacktracks) {
    // The junction at the middle opens left, up and right. Up (checked before right) dead-ends;
    // right would reach the finish, but the walk has already committed.
    SketchView deadEnd{{{"", "d", ""}, {"r", "lur", "lF"}}};
    EXPECT_FALSE(Walk(deadEnd, 0, 0));
    // The same junction without the up branch reaches the finish.
    SketchView clear{{{"", "", ""}, {"r", "lur", "lF"}}};
    EXPECT_TRUE(Walk(clear, 0, 0));
    // A neighbour that does not open toward the walk does not count as a branch.
    SketchView closedAbove{{{"", "l", ""}, {"r", "lur", "lF"}}};
    EXPECT_TRUE(Walk(closedAbove, 0, 0));
}

TEST(TumblewayTrackWalk, StopsWhenTheTrackLoopsBackToAVisitedTile) {
    SketchView loop{{{"rd", "ld", ""}, {"ur", "lu", ""}}};
    EXPECT_FALSE(Walk(loop, 0, 0));
}

TEST(TumblewayTrackWalk, BoardTrackConnectsThroughMatchingOpenings) {
    Board board = MakeBoard(4, 2,
                            {Start(0, 1, kRight), Tile(1, 1, kStraightHorizontal),
                             Tile(2, 1, kCornerDownLeft), Tile(2, 0, kCornerRightDown), Finish(3, 0, kLeft)});
    // The first corner turns down, off the board, instead of up into the second.
    EXPECT_FALSE(IsTrackComplete(board));
    Board fixed = MakeBoard(4, 2,
                            {Start(0, 1, kRight), Tile(1, 1, kStraightHorizontal), Tile(2, 1, kCornerLeftUp),
                             Tile(2, 0, kCornerRightDown), Finish(3, 0, kLeft)});
    TrackRoute route;
    ASSERT_TRUE(IsTrackComplete(fixed, &route));
    int finish = fixed.FinishIndex();
    int corner = fixed.TileIndexAt(2, 1);
    EXPECT_EQ(route.predecessor[finish], corner);
    EXPECT_EQ(route.predecessor[fixed.StartIndex()], TrackRoute::kNoPredecessor);
}

TEST(TumblewayTrackWalk, OneWayTileBlocksEntryThroughItsMarkedSide) {
    // Start on the left, finish on the right; the middle straight carries an arrow.
    auto track = [](int diretion) {
        return MakeBoard(
            3, 1,
            {Start(0, 0, kRight), Tile(1, 0, kStraightHorizontal, false, diretion), Finish(2, 0, kLeft)});
    };
    EXPECT_TRUE(IsTrackComplete(track(2)));   // marked right: entered from the left, leaves right
    EXPECT_FALSE(IsTrackComplete(track(1)));  // marked left: the track comes in through it
    EXPECT_TRUE(IsTrackComplete(track(-1)));
    // The same tile entered from its other opening passes: start on the right this time.
    Board reversed = MakeBoard(
        3, 1, {Finish(0, 0, kRight), Tile(1, 0, kStraightHorizontal, false, 1), Start(2, 0, kLeft)});
    EXPECT_TRUE(IsTrackComplete(reversed));
}

TEST(TumblewayTrackWalk, UpArrowForbidsEnteringFromAbove) {
    auto column = [](int diretion) {
        return MakeBoard(
            1, 3, {Start(0, 0, kDown), Tile(0, 1, kStraightVertical, false, diretion), Finish(0, 2, kUp)});
    };
    EXPECT_FALSE(IsTrackComplete(column(4)));
    EXPECT_TRUE(IsTrackComplete(column(3)));
}

TEST(TumblewayTrackWalk, CheckNextFromAnEmptyCellFails) {
    Board board = MakeBoard(3, 1, {Start(0, 0, kRight), Finish(2, 0, kLeft)});
    TrackRoute route = StartRoute(board);
    EXPECT_FALSE(CHECKNEXT(board, 1, 0, route));
    EXPECT_FALSE(IsTrackComplete(board));
}

}  // namespace
}  // namespace Velmora::Tumbleway
