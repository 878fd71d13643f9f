#pragma once
// A figure before it becomes a level: points and the segments between them, in lattice units.
// Figures are drawn on a square lattice or on circles; the generator scales and centres them.
#include <string>
#include <utility>
#include <vector>

namespace Velmora::OneStroke {

struct FigurePoint {
    double x = 0;
    double y = 0;
};

struct Figure {
    std::string name;
    std::vector<FigurePoint> points;
    std::vector<std::pair<int, int>> edges;  // point indexes, each pair once

    // Index of the point at (x, y), added when new.
    int Point(double x, double y);
    // Adds the segment a-b (once; a segment onto itself is ignored).
    void Segment(int a, int b);
    // Adds "x,y x,y ..." as a polyline of segments.
    void Polyline(const std::string& path);
    // Splits every segment that runs through another point into pieces, so no edge passes over
    // a vertex it does not join.
    void SplitThroughPoints();
    // Mirror image left to right.
    Figure Mirrored() const;
    // Degree of every point.
    std::vector<int> Degrees() const;
    int OddCount() const;
    bool Connected() const;
};

// Every figure the levels are drawn from: houses, envelopes, stars, rosettes, polygons with
// their diagonals, polyhedra, lattices, letters, animals and things, in a fixed order.
std::vector<Figure> FigureCatalogue();

}  // namespace Velmora::OneStroke
