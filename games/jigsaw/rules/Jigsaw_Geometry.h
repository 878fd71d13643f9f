#pragma once
// Where the board's squares go: the scale that fits the grid into the board's rectangle and the
// offset that centres it.
#include "games/jigsaw/rules/Jigsaw_Shape.h"

namespace Velmora::Jigsaw {

struct BoardGeometry {
    float scale = 1;
    float sizeBlock = 0;  // scaled cell pitch
    Point2 offsetBoard;

    // The centre of square (x, y), relative to the board's centre.
    Point2 SquarePosition(int x, int y, float pixelPerUnit) const {
        return {x * sizeBlock / pixelPerUnit + offsetBoard.x, y * sizeBlock / pixelPerUnit + offsetBoard.y};
    }
};

BoardGeometry ComputeGeometry(float rectWidth, float rectHeight, float sizeBlockBegin, float pixelPerUnit,
                              int W, int H);

}  // namespace Velmora::Jigsaw
