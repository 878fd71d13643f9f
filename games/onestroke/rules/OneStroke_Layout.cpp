/*
 * Pure arithmetic that maps level units and screen sizes to world positions, arrow angles and
 * camera size.
 */
#include "games/onestroke/rules/OneStroke_Layout.h"

#include <cmath>

namespace Velmora::OneStroke {

// A 1080 x 1920 screen gives 1.6.
float ScreenFactor(int screenWidth, int screenHeight) {
    if (screenWidth <= 0) return 1.f;
    return 0.9f * static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
}

// A hundred level units make one world unit before scaling. Counting 200 units less height moves
// the raised level up by s.
Point VertexWorldPosition(const Vertice& v, const Graph& graph, int levelNumber, float s) {
    const float gw = graph.width;
    const float gh = levelNumber == kRaisedLevel ? graph.height - 200.f : graph.height;
    return Point{s * (v.x / 100.f - gw / 200.f), s * (v.y / 100.f - gh / 200.f)};
}

// atan2 measures from +x while the arrow points to +y, hence the 90 degrees less: a target
// straight right gives -90.
float ArrowRotation(Point from, Point to) {
    const double degrees =
        std::atan2(double(to.y - from.y), double(to.x - from.x)) * 180.0 / 3.14159265358979323846;
    return static_cast<float>(degrees - 90.0);
}

Point Midpoint(Point a, Point b) {
    return Point{(a.x + b.x) / 2.f, (a.y + b.y) / 2.f};
}

float CameraHalfHeight(int screenWidth, int screenHeight) {
    if (screenHeight <= 0) return 9.6f;
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // Both branches meet at 9:16, where 10.8 / 1.125 is 9.6, so the view does not jump.
    if (aspect <= 0.5625f) return 10.8f / (2.f * aspect);
    return 9.6f;
}

}  // namespace Velmora::OneStroke
