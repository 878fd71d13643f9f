#include <gtest/gtest.h>

#include "games/tumbleway/rules/BallRoute.h"
#include "tests/games/tumbleway/TestLevels.h"

namespace Velmora::Tumbleway {
namespace {

using namespace Testing;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST(TumblewayBallRoute, EdgePointsLieHalfACellFromTheCentre) {
    Board board = MakeBoard(4, 4, {Start(0, 0, kRight), Tile(1, 0, kCornerDownLeft), Finish(3, 3, kLeft)});
    BoardLayout layout{4, 4};
    EdgePoints edges = GetPosInDirection(*board.GetTile(1, 3), layout);
    EXPECT_EQ(edges.count, 2);
    EXPECT_EQ(edges.point[kLeft], Vec2(-1, 1.5f));
    EXPECT_EQ(edges.point[kDown], Vec2(-0.5f, 1));
    EXPECT_EQ(edges.point[kUp], Vec2());  // closed sides give the zero vector
}

TEST(TumblewayBallRoute, StraightTrackGivesTenFinishPointsAndThirteenPerTile) {
    // Start, two straights, finish along the bottom row of a 4 x 4 board.
    Board board = MakeBoard(4, 4,
                            {Start(0, 3, kRight), Tile(1, 3, kStraightHorizontal),
                             Tile(2, 3, kStraightHorizontal), Finish(3, 3, kLeft)});
    TrackRoute route;
    ASSERT_TRUE(IsTrackComplete(board, &route));
    BoardLayout layout{4, 4};
    std::vector<Vec3> points = BuildBallRoute(board, route, layout);
    ASSERT_EQ(points.size(), 10u + 13u * 2);
    // The finish's points run from its centre toward its open edge; the ball plays them last.
    ExpectNear(points[0], Vec3(1.5f, -1.5f));
    ExpectNear(points[9], Vec3(1.5f - 0.5f * 0.81f, -1.5f));
    // Through each straight: evenly spaced on the row's centre line, from the finish side back.
    ExpectNear(points[10], Vec3(1, -1.5f));
    ExpectNear(points[11], Vec3(1 - 0.08f, -1.5f));
    ExpectNear(points[23], Vec3(0, -1.5f));
    // The last point added is where the ball enters the track, next to the start tile.
    ExpectNear(points.back(), Vec3(-1 + 0.04f, -1.5f));
    for (const Vec3& p : points) EXPECT_NEAR(p.y, -1.5f, 1e-5f);
}

TEST(TumblewayBallRoute, CornerTileBendsThroughItsCell) {
    // Start above a corner that turns right into the finish.
    Board board = MakeBoard(2, 2, {Start(0, 0, kDown), Tile(0, 1, kCornerUpRight), Finish(1, 1, kLeft)});
    TrackRoute route;
    ASSERT_TRUE(IsTrackComplete(board, &route));
    BoardLayout layout{2, 2};
    std::vector<Vec3> points = BuildBallRoute(board, route, layout);
    ASSERT_EQ(points.size(), 23u);
    // From the corner's right edge (-0, -0.5) toward its top edge (-0.5, 0), bending toward (-0.5, -0.5).
    ExpectNear(points[10], Vec3(0, -0.5f));
    Vec3 middle = points[16];  // t = 0.48
    EXPECT_LT(middle.x, -0.25f + 0.02f);
    EXPECT_LT(middle.y, -0.25f + 0.02f);
    ExpectNear(QuadraticBezier({0, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 0}, 1), Vec3(-0.5f, 0));
}

TEST(TumblewayBallRoute, NoPointsWithoutAFinishedRoute) {
    Board board = MakeBoard(3, 1, {Start(0, 0, kRight), Finish(2, 0, kLeft)});
    TrackRoute route;
    EXPECT_FALSE(IsTrackComplete(board, &route));
    EXPECT_TRUE(BuildBallRoute(board, route, BoardLayout{3, 1}).empty());
    EXPECT_TRUE(BuildBallRoute(board, TrackRoute{}, BoardLayout{3, 1}).empty());
}

}  // namespace
}  // namespace Velmora::Tumbleway
