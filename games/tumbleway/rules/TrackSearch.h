#pragma once
// The track test run after every release: a greedy walk from the start tile that never
// backtracks. From each tile it takes the first side, in the order left, up, right, down, that
// is open and leads to an unvisited tile open toward it and not entered through its one-way
// side; it fails as soon as no side qualifies, even if another branch would have reached the
// finish. The solver proves levels with this same walk (GreedyTrackWalk), never a kinder one.
#include <cstdint>
#include <span>
#include <vector>

#include "games/tumbleway/rules/Board.h"
#include "games/tumbleway/rules/Side.h"

namespace Velmora::Tumbleway {

// View: Width(), Height(), int At(x, y) (a key >= 0 or -1 for empty), bool Open(key, side),
// int ForceDirect(key), bool IsFinish(key). `visited` is one flag per cell (y * width + x),
// with the first cell already marked. onStep(fromCell, toCell) records each step.
template <class View, class OnStep>
bool GreedyTrackWalk(const View& view, int x, int y, std::span<uint8_t> visited, OnStep&& onStep) {
    const int width = view.Width();
    for (;;) {
        int current = view.At(x, y);
        if (current < 0) return false;
        if (view.IsFinish(current)) return true;
        int chosen = -1;
        for (int k = 0; k < kSideCount && chosen < 0; ++k) {
            if (!view.Open(current, k)) continue;
            int nx = x + deltaX[k], ny = y + deltaY[k];
            if (nx < 0 || nx >= width || ny < 0 || ny >= view.Height()) continue;
            int neighbour = view.At(nx, ny);
            if (neighbour < 0 || visited[ny * width + nx]) continue;
            int entry = OppositeSide(k);
            if (!view.Open(neighbour, entry)) continue;
            int force = view.ForceDirect(neighbour);
            if (force != -1 && force == entry) continue;
            chosen = k;
        }
        if (chosen < 0) return false;
        int nx = x + deltaX[chosen], ny = y + deltaY[chosen];
        visited[ny * width + nx] = 1;
        onStep(y * width + x, ny * width + nx);
        x = nx;
        y = ny;
    }
}

// The route found by the walk: for each tile index, the tile it was reached from.
struct TrackRoute {
    static constexpr int kNotOnRoute = -2;
    static constexpr int kNoPredecessor = -1;
    std::vector<int> predecessor;  // by tile index
    bool Contains(int tile) const { return predecessor[tile] != kNotOnRoute; }
};

// A route holding only the start tile (start -> none), as the walk expects it.
TrackRoute StartRoute(const Board& board);
// The walk from (X, Y) on the board, adding neighbour -> current for each step.
bool CHECKNEXT(const Board& board, int X, int Y, TrackRoute& route);
// The whole release test: a fresh route from the start tile, walked to the end.
bool IsTrackComplete(const Board& board, TrackRoute* routeOut = nullptr);

}  // namespace Velmora::Tumbleway
