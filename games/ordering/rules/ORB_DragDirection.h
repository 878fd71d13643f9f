#pragma once
// Which way a drag points, and the neighbouring cell in that way. Y counts rows from the bottom,
// as the board's matrix does, so Up is +1.
#include <string>

enum class DraggedDirection { Left = 0, Right = 1, Up = 2, Down = 3 };

// The longer axis of the drag decides; a tie (a zero drag included) reads as vertical, and a
// vertical drag that does not go up is Down, so a plain tap aims down.
inline DraggedDirection GetDragDirection(float dx, float dy) {
    auto abs = [](float v) { return v < 0 ? -v : v; };
    if (abs(dx) > abs(dy)) return dx > 0 ? DraggedDirection::Right : DraggedDirection::Left;
    return dy > 0 ? DraggedDirection::Up : DraggedDirection::Down;
}

struct ORB_Cell {
    int x = 0;
    int y = 0;
    bool operator==(const ORB_Cell&) const = default;
};

inline ORB_Cell ORB_Neighbour(ORB_Cell c, DraggedDirection d) {
    switch (d) {
        case DraggedDirection::Left:
            return {c.x - 1, c.y};
        case DraggedDirection::Right:
            return {c.x + 1, c.y};
        case DraggedDirection::Up:
            return {c.x, c.y + 1};
        case DraggedDirection::Down:
            return {c.x, c.y - 1};
    }
    return c;
}

inline bool IsHorizontal(DraggedDirection d) {
    return d == DraggedDirection::Left || d == DraggedDirection::Right;
}

inline const char* DirectionName(DraggedDirection d) {
    switch (d) {
        case DraggedDirection::Left:
            return "Left";
        case DraggedDirection::Right:
            return "Right";
        case DraggedDirection::Up:
            return "Up";
        case DraggedDirection::Down:
            return "Down";
    }
    return "?";
}
