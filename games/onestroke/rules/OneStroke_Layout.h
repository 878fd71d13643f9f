#pragma once
// Where a level's figure lands in the world and how the camera frames it.
#include "games/onestroke/rules/OneStroke_Level.h"

namespace Velmora::OneStroke {

struct Point {
    float x = 0;
    float y = 0;
    bool operator==(const Point&) const = default;
};

// The level whose figure is drawn raised: its drawing height counts 200 level units less.
inline constexpr int kRaisedLevel = 4;

// s = 0.9 * H / W, in single precision.
float ScreenFactor(int screenWidth, int screenHeight);

// The world position of a vertex: the drawing area centred on the origin, scaled by s.
Point VertexWorldPosition(const Vertice& v, const Graph& graph, int levelNumber, float screenFactor);

// Degrees about the screen normal that turn a +y arrow to point from `from` to `to`.
float ArrowRotation(Point from, Point to);

Point Midpoint(Point a, Point b);

// The orthographic half-height that fits 10.8 world units across a narrow screen, else 9.6.
float CameraHalfHeight(int screenWidth, int screenHeight);

}  // namespace Velmora::OneStroke
