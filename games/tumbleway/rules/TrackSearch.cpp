/*
 * Runs the shared greedy walk on a real board and records the route by tile index. IsTrackComplete
 * builds a route holding only the start tile and passes it to CHECKNEXT, which extends it step by
 * step.
 */
#include "games/tumbleway/rules/TrackSearch.h"

namespace Velmora::Tumbleway {
namespace {

// Keys are tile indices here, where the solver's view uses appearance codes.
struct BoardView {
    const Board& board;
    int Width() const { return board.Width(); }
    int Height() const { return board.Height(); }
    int At(int x, int y) const { return board.TileIndexAt(x, y); }
    bool Open(int tile, int side) const { return board.Tile(tile).direction[side] != 0; }
    int ForceDirect(int tile) const { return board.Tile(tile).forceDirect; }
    bool IsFinish(int tile) const { return board.Tile(tile).finishTile; }
};

}  // namespace

TrackRoute StartRoute(const Board& board) {
    TrackRoute route;
    route.predecessor.assign(board.Tiles().size(), TrackRoute::kNotOnRoute);
    if (board.StartIndex() >= 0) route.predecessor[board.StartIndex()] = TrackRoute::kNoPredecessor;
    return route;
}

// Tiles already on the route count as visited, so the walk cannot enter them again. Steps are
// recorded as they happen, so a failed walk leaves its partial route behind. A route sized for
// another board is refused.
bool CHECKNEXT(const Board& board, int X, int Y, TrackRoute& route) {
    if (route.predecessor.size() != board.Tiles().size()) return false;
    std::vector<uint8_t> visited(board.Width() * board.Height(), 0);
    for (size_t tile = 0; tile < board.Tiles().size(); ++tile) {
        if (route.Contains(static_cast<int>(tile))) {
            const BoardTile& t = board.Tile(static_cast<int>(tile));
            visited[t.Y * board.Width() + t.X] = 1;
        }
    }
    if (board.IsInBoard(X, Y)) visited[Y * board.Width() + X] = 1;
    const int width = board.Width();
    return GreedyTrackWalk(BoardView{board}, X, Y, visited, [&](int from, int to) {
        route.predecessor[board.TileIndexAt(to % width, to / width)] =
            board.TileIndexAt(from % width, from / width);
    });
}

// The route is handed out even when the track is incomplete, but stays untouched when there is no
// start tile.
bool IsTrackComplete(const Board& board, TrackRoute* routeOut) {
    if (board.StartIndex() < 0) return false;
    TrackRoute route = StartRoute(board);
    const BoardTile& start = board.Tile(board.StartIndex());
    bool complete = CHECKNEXT(board, start.X, start.Y, route);
    if (routeOut) *routeOut = std::move(route);
    return complete;
}

}  // namespace Velmora::Tumbleway
