#pragma once
// The "Jigsaw" scene and its views (a level, a shape held over its place, a hint, the win panel,
// a contact sheet of boards) for screenshots and checks.
#include "platform/math.h"

namespace Velmora::Jigsaw {

class Board;
class Shape;

void RegisterScenes();
void BuildGameScene();

// Where a finger presses to pick a shape up (the centre of its first tile), in canvas units.
Vec2 GrabPoint(const Shape& shape);
// Where the finger must let go for the shape's tiles to sit over its solution place, in canvas
// units (the shape rides above the finger at the board's scale).
Vec2 DropPoint(const Shape& shape, const Board& board);

}  // namespace Velmora::Jigsaw
