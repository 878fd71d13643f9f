#pragma once
// One player move as plain data, shared by the undo stack, the solver and the robot player:
//   Slide: the tile on board cell (x, y) slides one cell across `side` (0 left, 1 up, 2 right,
//          3 down) into the empty cell there; for the robot, a drag from the tile's centre
//          toward that side.
//   Turn:  the tile on board cell (x, y) turns a quarter clockwise; for the robot, a tap on it.
// Cells are board coordinates: x from the left, y from the BOTTOM (the file's row is
// height - 1 - y).
#include <string>

namespace Velmora::Tumbleway {

enum class MoveKind { Slide, Turn };

struct Move {
    MoveKind kind = MoveKind::Slide;
    int x = 0;
    int y = 0;
    int side = -1;  // slides only
    bool operator==(const Move&) const = default;
};

inline Move SlideMove(int x, int y, int side) {
    return {MoveKind::Slide, x, y, side};
}
inline Move TurnMove(int x, int y) {
    return {MoveKind::Turn, x, y, -1};
}

// "slide (1, 2) up" / "turn (3, 0)"
std::string ToString(const Move& move);

}  // namespace Velmora::Tumbleway
