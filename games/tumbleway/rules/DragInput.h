#pragma once
// Turning a press and the pointer's travel into a slide or a turn: pure decisions, so the
// scene only feeds positions and the thresholds are tested without a pointer.
#include <optional>

#include "platform/math.h"

namespace Velmora::Tumbleway {

enum class DraggedDirection { Left = 0, Right = 1, Up = 2, Down = 3 };

// Horizontal only when strictly wider than tall: an equal diagonal counts as vertical.
DraggedDirection GetDragDirection(Vec2 drag);
int SideOf(DraggedDirection direction);  // board side: left 0, up 1, right 2, down 3
DraggedDirection DirectionOfSide(int side);

// A held press slides once the pointer is sizeOfUnit / 200 away from the press (0.5 units with
// the default); one press moves at most one cell however far it goes.
std::optional<DraggedDirection> SlideFor(Vec2 pressed, Vec2 pointer, int sizeOfUnit = 100);
// A release closer than sizeOfUnit / 250 to the press (0.4 units) is a tap, which turns.
bool IsTap(Vec2 pressed, Vec2 released, int sizeOfUnit = 100);

}  // namespace Velmora::Tumbleway
