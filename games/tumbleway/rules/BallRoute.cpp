#include "games/tumbleway/rules/BallRoute.h"

#include "games/tumbleway/rules/Side.h"

namespace Velmora::Tumbleway {

EdgePoints GetPosInDirection(const BoardTile& tile, const BoardLayout& layout) {
    EdgePoints edges;
    Vec2 centre = layout.CellCentre(tile.X, tile.Y);
    for (int side = 0; side < kSideCount; ++side) {
        int opening = tile.direction[side];
        if (opening == 0) continue;
        Vec2 unit(static_cast<float>(deltaX[side]), static_cast<float>(deltaY[side]));
        edges.point[side] = centre + unit * (opening * layout.sizeOfUnit / 200.f);
        edges.present[side] = true;
        ++edges.count;
    }
    return edges;
}

Vec3 QuadraticBezier(Vec3 start, Vec3 control, Vec3 end, float t) {
    float u = 1 - t;
    return start * (u * u) + control * (2 * u * t) + end * (t * t);
}

namespace {

// t steps accumulated in single precision, as the run's point count depends on it
// (0.1 gives ten points, 0.08 thirteen).
void AddArc(std::vector<Vec3>& points, Vec3 start, Vec3 control, Vec3 end, float step) {
    for (float t = 0; t <= 1; t += step) points.push_back(QuadraticBezier(start, control, end, t));
}

int SideToward(const BoardTile& from, const BoardTile& to) {
    for (int side = 0; side < kSideCount; ++side) {
        if (from.X + deltaX[side] == to.X && from.Y + deltaY[side] == to.Y) return side;
    }
    return -1;
}

}  // namespace

std::vector<Vec3> BuildBallRoute(const Board& board, const TrackRoute& route, const BoardLayout& layout) {
    std::vector<Vec3> points;
    int finish = board.FinishIndex();
    if (finish < 0 || route.predecessor.size() != board.Tiles().size() || !route.Contains(finish))
        return points;

    const BoardTile& finishTile = board.Tile(finish);
    EdgePoints finishEdges = GetPosInDirection(finishTile, layout);
    int k = -1;
    for (int side : {kDown, kLeft, kRight, kUp}) {
        if (finishEdges.present[side]) {
            k = side;
            break;
        }
    }
    if (k < 0) return points;
    Vec3 finishCentre = layout.CellCentre(finishTile.X, finishTile.Y);
    AddArc(points, finishCentre, finishCentre, finishEdges.point[k], 0.1f);

    int steps = 0;
    for (int t = route.predecessor[finish]; t >= 0 && route.predecessor[t] >= 0; t = route.predecessor[t]) {
        if (++steps > static_cast<int>(board.Tiles().size())) break;  // a malformed route never loops
        const BoardTile& tile = board.Tile(t);
        EdgePoints edges = GetPosInDirection(tile, layout);
        int entrySide = OppositeSide(k);
        // The other end of the arc faces the tile the walk came from. With two openings that is
        // the other open side; with any other count it is still where the track really goes.
        int exitSide = SideToward(tile, board.Tile(route.predecessor[t]));
        if (edges.count == 2) {
            for (int side = 0; side < kSideCount; ++side) {
                if (edges.present[side] && side != entrySide) exitSide = side;
            }
        }
        if (exitSide < 0 || !edges.present[entrySide] || !edges.present[exitSide]) break;
        AddArc(points, edges.point[entrySide], layout.CellCentre(tile.X, tile.Y), edges.point[exitSide],
               0.08f);
        k = exitSide;
    }
    return points;
}

}  // namespace Velmora::Tumbleway
