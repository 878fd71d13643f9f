/*
 * Fits a W x H grid into a rectangle by taking the tighter of the two axis scales, then derives
 * the offset that centres it.
 */
#include "games/jigsaw/rules/Jigsaw_Geometry.h"

#include <algorithm>

namespace Velmora::Jigsaw {

BoardGeometry ComputeGeometry(float rectWidth, float rectHeight, float sizeBlockBegin, float pixelPerUnit,
                              int W, int H) {
    BoardGeometry g;
    if (W <= 0 || H <= 0 || sizeBlockBegin <= 0 || pixelPerUnit <= 0) return g;
    g.scale = std::min(rectWidth / (sizeBlockBegin * W / pixelPerUnit),
                       rectHeight / (sizeBlockBegin * H / pixelPerUnit));
    g.sizeBlock = g.scale * sizeBlockBegin;
    // With W = 4 the first column's centre sits 1.5 pitches left of the middle.
    g.offsetBoard = {(0.5f - W / 2.0f) * g.sizeBlock / pixelPerUnit,
                     (0.5f - H / 2.0f) * g.sizeBlock / pixelPerUnit};
    return g;
}

}  // namespace Velmora::Jigsaw
