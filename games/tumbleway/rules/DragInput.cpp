/*
 * Converts pointer travel into a tile slide or a tap, and translates between the drag direction
 * enum and the board's side numbers. With the default unit, travel from 0.4 up to just under 0.5
 * is neither: SlideFor returns nothing and IsTap is false.
 */
#include "games/tumbleway/rules/DragInput.h"

#include <cmath>

#include "games/tumbleway/rules/Side.h"

namespace Velmora::Tumbleway {

DraggedDirection GetDragDirection(Vec2 drag) {
    if (std::fabs(drag.x) > std::fabs(drag.y))
        return drag.x > 0 ? DraggedDirection::Right : DraggedDirection::Left;
    return drag.y > 0 ? DraggedDirection::Up : DraggedDirection::Down;
}

// The enum and the sides are numbered differently: Right is 1 in the enum but side 2, and Up is 2
// but side 1, so a plain cast would swap them.
int SideOf(DraggedDirection direction) {
    switch (direction) {
        case DraggedDirection::Left:
            return kLeft;
        case DraggedDirection::Right:
            return kRight;
        case DraggedDirection::Up:
            return kUp;
        case DraggedDirection::Down:
            return kDown;
    }
    return kLeft;
}

DraggedDirection DirectionOfSide(int side) {
    switch (side) {
        case kUp:
            return DraggedDirection::Up;
        case kRight:
            return DraggedDirection::Right;
        case kDown:
            return DraggedDirection::Down;
        default:
            return DraggedDirection::Left;
    }
}

std::optional<DraggedDirection> SlideFor(Vec2 pressed, Vec2 pointer, int sizeOfUnit) {
    Vec2 drag = pointer - pressed;
    if (drag.Length() < sizeOfUnit / 200.f) return std::nullopt;
    return GetDragDirection(drag.Normalized());
}

bool IsTap(Vec2 pressed, Vec2 released, int sizeOfUnit) {
    return Vec2::Distance(pressed, released) < sizeOfUnit / 250.f;
}

}  // namespace Velmora::Tumbleway
