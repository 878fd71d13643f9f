#pragma once
// The ball's run along a finished track as world points: quadratic Bezier arcs through each
// track tile, built from the finish backward (the ball plays them last to first). The start tile
// adds no points; the finish adds ten from its centre to its open edge.
#include <vector>

#include "games/tumbleway/rules/Board.h"
#include "games/tumbleway/rules/BoardLayout.h"
#include "games/tumbleway/rules/TrackSearch.h"
#include "platform/math.h"

namespace Velmora::Tumbleway {

// For each side the edge point (cell centre + side direction x opening x sizeOfUnit / 200),
// or the zero vector when closed; `count` is the number of open sides.
struct EdgePoints {
    std::array<Vec2, 4> point{};  // left, up, right, down
    std::array<bool, 4> present{};
    int count = 0;
};
EdgePoints GetPosInDirection(const BoardTile& tile, const BoardLayout& layout);

Vec3 QuadraticBezier(Vec3 start, Vec3 control, Vec3 end, float t);

// Points in the order they are added (finish first). Empty when the route does not reach the
// finish from the start.
std::vector<Vec3> BuildBallRoute(const Board& board, const TrackRoute& route, const BoardLayout& layout);

}  // namespace Velmora::Tumbleway
