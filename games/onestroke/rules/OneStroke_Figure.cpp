/*
 * Builds a catalogue of line figures, each a list of points and edges that refer to them by index.
 * Point and Segment merge repeats, so builders can draw stroke by stroke and shared corners and
 * sides join up. FigureCatalogue gathers hand-drawn shapes and computed families, adds mirrored
 * twins and then runs SplitThroughPoints, so that an edge passing over a point becomes two edges
 * meeting there. Degrees, OddCount and Connected describe the graph; building the catalogue does
 * not call them, so it does not promise that a figure can be drawn in one stroke.
 */
#include "games/onestroke/rules/OneStroke_Figure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <sstream>

namespace Velmora::OneStroke {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Tolerance for taking two coordinates as one. Ring uses sine and cosine, so an exact comparison
// could miss points meant to coincide.
constexpr double kSame = 1e-6;

// Twice the signed area of triangle abc, zero when the three lie on one line. Divided by the
// length of ab it gives the distance of c from that line: (0,0), (4,0), (2,3) give 12, and 12 / 4
// = 3.
double Cross(FigurePoint a, FigurePoint b, FigurePoint c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

// Returns the index of a point already within kSame on both axes, or appends a new one. Appending
// keeps the indexes handed out earlier valid.
int Figure::Point(double x, double y) {
    for (size_t i = 0; i < points.size(); ++i)
        if (std::fabs(points[i].x - x) < kSame && std::fabs(points[i].y - y) < kSame) return int(i);
    points.push_back({x, y});
    return int(points.size()) - 1;
}

// Keeps the graph simple: no loops, and one edge at most between two points, whichever way round
// it is given. SplitThroughPoints relies on this when a half already exists.
void Figure::Segment(int a, int b) {
    if (a == b) return;
    for (auto [p, q] : edges)
        if ((p == a && q == b) || (p == b && q == a)) return;
    edges.emplace_back(a, b);
}

// Reads "x,y" pairs separated by blanks and joins each to the one before. "0,0 4,0 4,3 0,0" in an
// empty figure gives points 0, 1, 2 and edges 0-1, 1-2, 2-0, because the last pair finds point 0
// again. std::stod throws if a coordinate does not start with a number.
void Figure::Polyline(const std::string& path) {
    std::istringstream in(path);
    std::string token;
    int previous = -1;
    while (in >> token) {
        const size_t comma = token.find(',');
        const int p = Point(std::stod(token.substr(0, comma)), std::stod(token.substr(comma + 1)));
        if (previous >= 0) Segment(previous, p);
        previous = p;
    }
}

// Repeats until no edge runs over a point. An edge from 0,0 to 4,0 with a point at 2,0 has
// distance 0 and t = 0.5, and becomes 0,0 to 2,0 and 2,0 to 4,0. It ends because the pieces get
// shorter and no points are added. Lines that cross where there is no point stay whole, so a
// stroke cannot turn there.
void Figure::SplitThroughPoints() {
    bool changed = true;
    while (changed) {
        changed = false;
        for (size_t e = 0; e < edges.size() && !changed; ++e) {
            // A copy, not a reference: the erase below shifts the vector while a and b are still
            // needed for the halves.
            const auto [a, b] = edges[e];
            const FigurePoint pa = points[size_t(a)], pb = points[size_t(b)];
            const double len = std::hypot(pb.x - pa.x, pb.y - pa.y);
            for (size_t p = 0; p < points.size(); ++p) {
                if (int(p) == a || int(p) == b) continue;
                const FigurePoint pp = points[p];
                // Distance from the line in figure units. Segment refuses equal ends and Point
                // merges close positions, which keeps len above zero.
                if (std::fabs(Cross(pa, pb, pp)) / len > 1e-6) continue;
                // Position along the edge, 0 at a and 1 at b. A point on the same line but beyond
                // either end must not split it.
                const double t =
                    ((pp.x - pa.x) * (pb.x - pa.x) + (pp.y - pa.y) * (pb.y - pa.y)) / (len * len);
                if (t <= 1e-9 || t >= 1 - 1e-9) continue;
                // The erase moves later edges down and the halves go to the end, so the scan
                // starts over instead of going on from e.
                edges.erase(edges.begin() + long(e));
                Segment(a, int(p));
                Segment(int(p), b);
                changed = true;
                break;
            }
        }
    }
}

// Reflects x within the figure's own extent, so the twin fills the same box: with x from 0 to 6, a
// point at 1 moves to 5. Indexes are kept, so the edges need no change.
Figure Figure::Mirrored() const {
    Figure m = *this;
    m.name += " (mirrored)";
    double lo = 0, hi = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // The first point seeds both bounds; seeding with 0 would stretch the extent of a figure
        // lying wholly on one side of x = 0.
        lo = i ? std::min(lo, points[i].x) : points[i].x;
        hi = i ? std::max(hi, points[i].x) : points[i].x;
    }
    for (FigurePoint& p : m.points) p.x = lo + hi - p.x;
    return m;
}

// Counts edge ends at each point. An edge passing over a point adds nothing to it until
// SplitThroughPoints has cut the edge there.
std::vector<int> Figure::Degrees() const {
    std::vector<int> degree(points.size(), 0);
    for (auto [a, b] : edges) ++degree[size_t(a)], ++degree[size_t(b)];
    return degree;
}

// A connected figure can be drawn in one stroke, using each edge once, exactly when this is 0 or
// 2. With 2, the stroke starts at one odd point and ends at the other.
int Figure::OddCount() const {
    int odd = 0;
    for (int d : Degrees()) odd += d % 2;
    return odd;
}

// Merges the ends of each edge into one set, then checks that every point shares the set of point
// 0. A point without edges makes the answer false if there are others, and so does an empty
// figure.
bool Figure::Connected() const {
    if (points.empty()) return false;
    std::vector<int> parent(points.size());
    std::iota(parent.begin(), parent.end(), 0);
    // Points nodes at their grandparent on the way up, which shortens the chain for later lookups.
    auto find = [&](int v) {
        while (parent[size_t(v)] != v) v = parent[size_t(v)] = parent[size_t(parent[size_t(v)])];
        return v;
    };
    // Links the roots, not the points themselves, or the rest of a's set would be left behind.
    for (auto [a, b] : edges) parent[size_t(find(a))] = find(b);
    for (size_t p = 0; p < points.size(); ++p)
        if (find(int(p)) != find(0)) return false;
    return true;
}

namespace {

// n points on a circle of radius r about (cx, cy), the first at `phase` turns past the top.
std::vector<int> Ring(Figure& f, int n, double r, double phase = 0, double cx = 0, double cy = 0) {
    std::vector<int> ids;
    for (int k = 0; k < n; ++k) {
        // The quarter turn puts k = 0 at the top, and with y upwards k runs counterclockwise: n =
        // 4, r = 3 gives (0,3), (-3,0), (0,-3), (3,0).
        const double a = kPi / 2 + 2 * kPi * (k + phase) / n;
        ids.push_back(f.Point(cx + r * std::cos(a), cy + r * std::sin(a)));
    }
    return ids;
}

// Joins each id to the one `step` places on, wrapping at the end. Five ids with step 2 give 0-2,
// 2-4, 4-1, 1-3, 3-0, one closed line. If the step shares a divisor with the count, separate loops
// come out instead.
void Cycle(Figure& f, const std::vector<int>& ids, int step = 1) {
    const int n = int(ids.size());
    for (int k = 0; k < n; ++k) f.Segment(ids[size_t(k)], ids[size_t((k + step) % n)]);
}

Figure Named(std::string name) {
    Figure f;
    f.name = std::move(name);
    return f;
}

// All paths draw into one figure, so equal coordinates in different paths are one point and join
// the strokes.
Figure Shape(std::string name, std::initializer_list<const char*> paths) {
    Figure f = Named(std::move(name));
    for (const char* p : paths) f.Polyline(p);
    return f;
}

std::string N(const char* what, int n) {
    return std::string(what) + " " + std::to_string(n);
}

// Computes the figures laid out on circles. Ring's indexes belong to the figure they were made in,
// so a variant either calls Ring again or starts from a copy.
void AddCircleFamilies(std::vector<Figure>& out) {
    for (int n = 4; n <= 10; ++n) {
        Figure f = Named(N("polygon", n));
        Cycle(f, Ring(f, n, n <= 4 ? 2.5 : 3));
        out.push_back(f);
    }
    // The two numbers of each pair have no common divisor, so Cycle draws each star as one closed
    // line.
    const int stars[][2] = {{5, 2}, {7, 2},  {7, 3},  {8, 3},  {9, 2},
                            {9, 4}, {10, 3}, {11, 3}, {11, 4}, {12, 5}};
    for (auto [n, k] : stars) {
        Figure f = Named("star " + std::to_string(n) + "/" + std::to_string(k));
        Cycle(f, Ring(f, n, 3), k);
        out.push_back(f);
    }
    for (int n = 5; n <= 10; ++n) {
        Figure f = Named(N("rosette of polygon and star", n));
        auto ring = Ring(f, n, 3);
        Cycle(f, ring);
        // Each corner has two sides and two chords, degree 4. For n = 10 the step is 4, and the
        // chords form two loops of five that the polygon ties together.
        Cycle(f, ring, n == 6 ? 2 : (n - 1) / 2);
        out.push_back(f);
    }
    for (int n = 4; n <= 10; ++n) {
        Figure f = Named(N("wheel", n));
        auto ring = Ring(f, n, 3);
        Cycle(f, ring);
        const int hub = f.Point(0, 0);
        // Rim points get degree 3 and the hub degree n, so n = 5 has six odd points.
        for (int k = 0; k < n; ++k) f.Segment(hub, ring[size_t(k)]);
        out.push_back(f);
        // Spokes to every second rim point come out evenly spaced only for even n: with n = 6 they
        // reach 0, 2 and 4.
        if (n % 2 == 0) {
            Figure sun = Named(N("sun", n));
            auto r2 = Ring(sun, n, 3);
            Cycle(sun, r2);
            const int c = sun.Point(0, 0);
            for (int k = 0; k < n; k += 2) sun.Segment(c, r2[size_t(k)]);
            out.push_back(sun);
        }
    }
    for (int n = 3; n <= 8; ++n) {
        Figure f = Named(N("prism", n));
        auto outer = Ring(f, n, 3), inner = Ring(f, n, 1.5);
        Cycle(f, outer);
        Cycle(f, inner);
        for (int k = 0; k < n; ++k) f.Segment(outer[size_t(k)], inner[size_t(k)]);
        out.push_back(f);
    }
    for (int n = 3; n <= 9; ++n) {
        Figure band = Named(N("crown band", n));
        // Half a step of phase places inner point k between outer points k and k + 1.
        auto outer = Ring(band, n, 3), inner = Ring(band, n, 1.6, 0.5);
        Cycle(band, outer);
        Cycle(band, inner);
        for (int k = 0; k < n; ++k) {
            band.Segment(outer[size_t(k)], inner[size_t(k)]);
            // Adding n - 1 steps back by one without a negative remainder: k = 0, n = 5 gives 4.
            band.Segment(outer[size_t(k)], inner[size_t((k + n - 1) % n)]);
        }
        out.push_back(band);
        Figure flower = Named(N("flower", n));
        auto o2 = Ring(flower, n, 3), i2 = Ring(flower, n, 1.6, 0.5);
        // With no outer ring the tips have degree 2 and the inner points degree 4, so one closed
        // stroke covers the flower.
        Cycle(flower, i2);
        for (int k = 0; k < n; ++k) {
            flower.Segment(o2[size_t(k)], i2[size_t(k)]);
            flower.Segment(o2[size_t(k)], i2[size_t((k + n - 1) % n)]);
        }
        out.push_back(flower);
    }
    for (int n = 4; n <= 8; ++n) {
        Figure star = Named(N("star outline", n));
        std::vector<int> ids;
        for (int k = 0; k < 2 * n; ++k) {
            const double a = kPi / 2 + kPi * k / n;
            // Even k are the tips and odd k the valleys, which is why the loops below start at 1
            // and step by 2.
            const double r = k % 2 ? (n <= 5 ? 1.3 : 1.6) : 3;
            ids.push_back(star.Point(r * std::cos(a), r * std::sin(a)));
        }
        Cycle(star, ids);
        out.push_back(star);
        // The copy keeps the point order, so the ids taken from star are right in it too.
        Figure inner = star;
        inner.name = N("star with a heart", n);
        std::vector<int> valleys;
        for (int k = 1; k < 2 * n; k += 2) valleys.push_back(ids[size_t(k)]);
        Cycle(inner, valleys);
        out.push_back(inner);
        Figure spokes = star;
        spokes.name = N("star with rays", n);
        const int c = spokes.Point(0, 0);
        for (int k = 1; k < 2 * n; k += 2) spokes.Segment(c, ids[size_t(k)]);
        out.push_back(spokes);
    }
    {
        Figure f = Named("snowflake");
        const int c = f.Point(0, 0);
        auto mid = Ring(f, 6, 1.5), tip = Ring(f, 6, 3);
        for (int k = 0; k < 6; ++k) {
            f.Segment(c, mid[size_t(k)]);
            f.Segment(mid[size_t(k)], tip[size_t(k)]);
        }
        Cycle(f, mid);
        out.push_back(f);
        Figure g = Named("compass rose");
        const int c2 = g.Point(0, 0);
        auto tips = Ring(g, 8, 3), in = Ring(g, 8, 1.2, 0.5);
        for (int k = 0; k < 8; ++k) {
            g.Segment(tips[size_t(k)], in[size_t(k)]);
            g.Segment(tips[size_t(k)], in[size_t((k + 7) % 8)]);
            if (k % 2 == 0) g.Segment(c2, tips[size_t(k)]);
        }
        out.push_back(g);
        Figure clock = Named("clock");
        auto face = Ring(clock, 12, 3);
        Cycle(clock, face);
        const int hub = clock.Point(0, 0);
        clock.Segment(hub, face[0]);
        // Ring counts counterclockwise in twelfths, so 9 lies on the right at (3,0) and the hands
        // show three o'clock.
        clock.Segment(hub, face[9]);
        out.push_back(clock);
    }
}

// Rectangles of cells, with or without diagonals, and triangular lattices.
void AddLattices(std::vector<Figure>& out) {
    for (int w = 1; w <= 4; ++w)
        for (int h = 1; h <= 5; ++h) {
            // Within these bounds only 1x1 is dropped, for its single cell; the largest, 4x5, has
            // exactly 30 points and passes.
            if ((w + 1) * (h + 1) > 30 || w * h < 2) continue;
            Figure grid = Named("grid " + std::to_string(w) + "x" + std::to_string(h));
            for (int x = 0; x <= w; ++x)
                for (int y = 0; y <= h; ++y) {
                    // Corners are asked for again by each side that meets them, and Point returns
                    // the same index. C++ does not fix which argument is evaluated first, so point
                    // numbers may differ between compilers, though the shape does not.
                    if (x < w) grid.Segment(grid.Point(x, y), grid.Point(x + 1, y));
                    if (y < h) grid.Segment(grid.Point(x, y), grid.Point(x, y + 1));
                }
            out.push_back(grid);
            Figure checker = grid;
            checker.name = "checker " + std::to_string(w) + "x" + std::to_string(h);
            // Diagonals end on points where x + y is even: cell (0,0) gives 0,0 to 1,1 and cell
            // (1,0) gives 2,0 to 1,1.
            for (int x = 0; x < w; ++x)
                for (int y = 0; y < h; ++y)
                    if ((x + y) % 2 == 0)
                        checker.Segment(checker.Point(x, y), checker.Point(x + 1, y + 1));
                    else
                        checker.Segment(checker.Point(x + 1, y), checker.Point(x, y + 1));
            out.push_back(checker);
            Figure tri = grid;
            tri.name = "triangulated " + std::to_string(w) + "x" + std::to_string(h);
            for (int x = 0; x < w; ++x)
                for (int y = 0; y < h; ++y) {
                    // Divides the cells into quarters, with an odd middle column or row going to
                    // the left or lower part. Opposite quarters share a direction; in 2x2 all four
                    // diagonals end at 1,1.
                    const bool left = x < (w + 1) / 2;
                    if (left == (y < (h + 1) / 2))
                        tri.Segment(tri.Point(x, y), tri.Point(x + 1, y + 1));
                    else
                        tri.Segment(tri.Point(x + 1, y), tri.Point(x, y + 1));
                }
            out.push_back(tri);
        }
    // Height of an equilateral triangle with side 1, used as the distance between lattice rows.
    const double r3 = std::sqrt(3.0) / 2;
    for (int k = 1; k <= 4; ++k) {
        Figure f = Named(N("triangle of triangles", k));
        for (int j = 0; j <= k; ++j)
            for (int i = 0; i + j <= k; ++i) {
                // Each row shifts half a unit right and is one point shorter than the row below,
                // so k = 2 has 3 + 2 + 1 points.
                const int p = f.Point(i + j * 0.5, j * r3);
                if (i + j < k) {
                    f.Segment(p, f.Point(i + 1 + j * 0.5, j * r3));
                    f.Segment(p, f.Point(i + (j + 1) * 0.5, (j + 1) * r3));
                }
                // The line up and to the left closes the triangles. Its end is in the lattice even
                // from the slanted edge, as (i - 1) + (j + 1) is still i + j.
                if (i > 0) f.Segment(p, f.Point(i - 1 + (j + 1) * 0.5, (j + 1) * r3));
            }
        if (k > 1) out.push_back(f);
        if (k == 1) f.name = "triangle", out.push_back(f);
    }
    for (int radius = 1; radius <= 2; ++radius) {
        Figure f = Named(N("honeycomb of triangles", radius));
        // The three limits cut a hexagon out of the slanted lattice: 7 points for radius 1, 19 for
        // radius 2.
        auto inside = [&](int q, int r) {
            return std::abs(q) <= radius && std::abs(r) <= radius && std::abs(q + r) <= radius;
        };
        auto at = [&](int q, int r) { return f.Point(q + r * 0.5, r * r3); };
        for (int q = -radius; q <= radius; ++q)
            for (int r = -radius; r <= radius; ++r) {
                if (!inside(q, r)) continue;
                // Three of the six directions are enough, because the opposite three are drawn
                // from the neighbour's side.
                const int dirs[3][2] = {{1, 0}, {0, 1}, {-1, 1}};
                for (auto [dq, dr] : dirs)
                    if (inside(q + dq, r + dr)) f.Segment(at(q, r), at(q + dq, r + dr));
            }
        out.push_back(f);
    }
    for (int k = 1; k <= 3; ++k) {
        Figure f = Named(N("diamond lattice", k));
        for (int i = 0; i <= k; ++i)
            for (int j = 0; j <= k; ++j) {
                // Turns the square lattice by 45 degrees: (1,0) goes to 1,1 and (0,1) to -1,1, so
                // the figure stands on its corner at 0,0.
                auto at = [&](int a, int b) { return f.Point(a - b, a + b); };
                if (i < k) f.Segment(at(i, j), at(i + 1, j));
                if (j < k) f.Segment(at(i, j), at(i, j + 1));
            }
        out.push_back(f);
    }
}

// Numbers one house for each width, height and option, 36 in all, then adds buildings drawn by
// hand. The numbers follow the loop order, so a new width or option would rename later houses.
void AddHouses(std::vector<Figure>& out) {
    int variant = 0;
    for (int w : {2, 3, 4})
        for (int h : {2, 3})
            for (int options = 0; options < 6; ++options) {
                Figure f = Named(N("house", ++variant));
                char buf[256];
                std::snprintf(buf, sizeof buf, "0,0 %d,0 %d,%d 0,%d 0,0", w, w, h, h);
                f.Polyline(buf);
                const double apex = w / 2.0;
                // %g keeps the fraction of the apex for odd widths: w = 3, h = 2 gives "0,2 1.5,4
                // 3,2".
                std::snprintf(buf, sizeof buf, "0,%d %g,%d %d,%d", h, apex, h + (w >= 3 ? 2 : 1), w, h);
                f.Polyline(buf);
                if (options == 1 || options == 4) {  // the crossed walls of the classic house
                    // The diagonals share no point where they cross unless a door corner lies
                    // there: in option 4 with w = 4, h = 2 the corner 2,1 is the crossing, and the
                    // split pass makes it a junction.
                    std::snprintf(buf, sizeof buf, "0,0 %d,%d", w, h);
                    f.Polyline(buf);
                    std::snprintf(buf, sizeof buf, "%d,0 0,%d", w, h);
                    f.Polyline(buf);
                }
                if ((options == 2 || options == 4) && w >= 3) {  // a door
                    // The door spans x from 1 to 2, so w must be at least 3 to leave floor on its
                    // right.
                    std::snprintf(buf, sizeof buf, "1,0 1,1 2,1 2,0");
                    f.Polyline(buf);
                }
                if (options == 3 && w == 4) {  // an attic floor under the roof
                    // At w = 4 the roof climbs one unit per unit of width, so both ends lie
                    // exactly on its slopes and the split pass joins them.
                    std::snprintf(buf, sizeof buf, "1,%d 3,%d", h + 1, h + 1);
                    f.Polyline(buf);
                }
                if (options == 5) {  // a ridge beam across the roof
                    std::snprintf(buf, sizeof buf, "0,%d %d,%d", h, w, h);
                    f.Polyline(buf);
                    std::snprintf(buf, sizeof buf, "%g,%d %g,0", apex, h + (w >= 3 ? 2 : 1), apex);
                    // For w = 4, h = 2 this is "2,4 2,0". It crosses the wall top at 2,2 without a
                    // point there, so the two lines do not join.
                    if (w % 2 == 0) f.Polyline(buf);
                }
                out.push_back(f);
            }
    out.push_back(Shape("envelope", {"0,0 4,0 4,3 0,3 0,0", "0,3 2,1 4,3"}));
    out.push_back(Shape("closed envelope", {"0,0 4,0 4,3 0,3 0,0", "0,3 2,1 4,3", "0,0 2,1 4,0"}));
    out.push_back(Shape("letter with a seal", {"0,0 4,0 4,3 0,3 0,0", "0,3 2,1 4,3", "0,0 2,1", "4,0 2,1"}));
    // The ground line carries 1,0, 2,0 and 3,0 and ends up as four edges; the pole is cut at
    // 2,1.5, where the flaps meet.
    out.push_back(Shape("tent", {"0,0 4,0 2,3 0,0", "2,3 2,0", "1,0 2,1.5 3,0"}));
    out.push_back(
        Shape("barn", {"0,0 4,0 4,3 2,4 0,3 0,0", "0,3 4,3", "1,0 1,2 3,2 3,0", "1,2 3,0", "1,0 3,2"}));
    out.push_back(Shape("church", {"0,0 4,0 4,2 2,3 0,2 0,0", "2,3 2,5", "1,4 3,4", "1,0 1,1 3,1 3,0"}));
    out.push_back(Shape("tower", {"0,0 2,0 2,5 0,5 0,0", "0,5 0,6 1,6 1,5", "1,6 2,6 2,5", "0,2 2,2"}));
    out.push_back(
        Shape("castle", {"0,0 5,0 5,3 4,3 4,4 3,4 3,3 2,3 2,4 1,4 1,3 0,3 0,0", "2,0 2,2 3,2 3,0"}));
    // The band's ends must lie on the slanting walls: halfway up the height of 4, each wall has
    // moved in by half of 0.5, which gives 1.25 and 2.75.
    out.push_back(Shape("lighthouse", {"1,0 3,0 2.5,4 1.5,4 1,0", "1.5,4 1.5,5 2.5,5 2.5,4",
                                       "1.5,5 2,6 2.5,5", "1.25,2 2.75,2"}));
    out.push_back(Shape("bridge", {"0,0 0,2 6,2 6,0", "0,2 1,3 2,2 3,3 4,2 5,3 6,2", "1,3 3,3 5,3"}));
    // The rungs end on the rails, so the split pass cuts each rail into five edges.
    out.push_back(Shape(
        "ladder", {"0,0 0,5", "2,0 2,5", "0,1 2,1", "0,2 2,2", "0,3 2,3", "0,4 2,4", "0,0 2,0", "0,5 2,5"}));
    out.push_back(Shape("window", {"0,0 4,0 4,4 0,4 0,0", "2,0 2,4", "0,2 4,2"}));
    out.push_back(
        Shape("gift box", {"0,0 4,0 4,3 0,3 0,0", "2,0 2,3", "0,3 2,4 2,3 4,4 4,3", "1,5 2,4 3,5"}));
    out.push_back(Shape("television", {"0,0 5,0 5,3 0,3 0,0", "1,3 2,4", "4,3 3,4", "2,4 3,4"}));
    out.push_back(Shape("windmill", {"1,0 3,0 2.5,3 1.5,3 1,0", "2,3 0,5", "2,3 4,5", "2,3 0,1.5",
                                     "2,3 4,1.5", "0,5 0,4", "4,5 4,4"}));
}

// Draws shapes by hand on a small grid. A detail connects to the body by naming one of its points,
// or where one line ends on another; merely crossing a line does not connect it.
void AddThings(std::vector<Figure>& out) {
    // The two loops share 4,2, which gets degree 4 while the other points have 2, so one closed
    // stroke covers the fish.
    out.push_back(Shape("fish", {"0,2 2,4 4,2 2,0 0,2", "4,2 6,4 6,0 4,2"}));
    // The fin starts at 1,3, halfway along the edge from 0,2 to 2,4. That point and 2,4 end up
    // with degree 3, the two odd points of the figure.
    out.push_back(Shape("fish with a fin", {"0,2 2,4 4,2 2,0 0,2", "4,2 6,4 6,0 4,2", "1,3 1,4 2,4"}));
    out.push_back(
        Shape("cat", {"1,0 3,0 4,1 4,3 3,4 1,4 0,3 0,1 1,0", "0,3 0,5 1,4", "4,3 4,5 3,4", "1,2 2,1 3,2"}));
    out.push_back(Shape("fox", {"0,4 2,0 4,4 0,4", "0,4 0,6 1,4", "4,4 4,6 3,4", "1,2 3,2"}));
    out.push_back(
        Shape("owl", {"0,0 4,0 4,4 3,5 2,4 1,5 0,4 0,0", "0,4 2,2 4,4", "2,4 2,2", "1,0 1,1 3,1 3,0"}));
    out.push_back(Shape("butterfly", {"2,1 0,0 0,2 2,2 0,4 0,5 2,3", "2,1 4,0 4,2 2,2 4,4 4,5 2,3", "2,1 2,3",
                                      "2,3 1,6", "2,3 3,6"}));
    out.push_back(Shape("bird", {"0,3 2,2 4,3 6,5 5,2 4,1 2,1 0,3", "2,2 2,1", "4,3 4,1", "6,5 7,5"}));
    out.push_back(Shape("turtle", {"1,1 2,0 4,0 5,1 4,2 2,2 1,1", "1,1 3,1 5,1", "2,0 3,1 4,2", "4,0 3,1 2,2",
                                   "5,1 6,1.5", "0,0.5 1,1"}));
    out.push_back(
        Shape("whale", {"0,1 1,0 4,0 5,1 5,2 4,3 1,3 0,2 0,1", "5,2 6,3 6,1 5,1", "1,3 1,4", "1,4 2,4"}));
    out.push_back(Shape(
        "rabbit", {"1,0 3,0 4,1 4,2 3,3 1,3 0,2 0,1 1,0", "1,3 1,6 2,5 2,3", "3,3 3,6 2,5", "1,1 2,2 3,1"}));
    out.push_back(Shape("snail", {"0,0 5,0 6,1", "1,0 1,3 4,3 4,0", "1,3 4,0", "1,0 4,3", "5,0 5,2"}));
    out.push_back(Shape("crab", {"1,1 4,1 5,2 4,3 1,3 0,2 1,1", "1,1 0,0", "4,1 5,0", "1,3 0,4 1,5",
                                 "4,3 5,4 4,5", "2,3 2,1", "3,3 3,1"}));
    out.push_back(Shape("heart", {"2,0 4,2 4,3 3,4 2,3 1,4 0,3 0,2 2,0", "2,3 2,0"}));
    out.push_back(Shape("double heart", {"2,0 4,2 4,3 3,4 2,3 1,4 0,3 0,2 2,0", "0,2 4,2", "2,3 2,0"}));
    out.push_back(Shape("arrow", {"0,1 3,1 3,0 5,2 3,4 3,3 0,3 0,1", "3,1 3,3"}));
    out.push_back(Shape("kite", {"2,0 4,3 2,5 0,3 2,0", "2,0 2,5", "0,3 4,3", "2,0 1,-1 3,-2"}));
    out.push_back(Shape("boat", {"0,2 5,2 4,0 1,0 0,2", "2.5,2 2.5,5 4.5,2.5", "2.5,5 0.5,2.5"}));
    out.push_back(Shape("sailboat", {"0,1 6,1 5,0 1,0 0,1", "3,1 3,6 5,2 3,2", "3,6 1,2 3,2"}));
    out.push_back(
        Shape("rocket", {"1,0 3,0 3,4 2,6 1,4 1,0", "1,4 3,4", "1,0 0,-1 0,1 1,2", "3,0 4,-1 4,1 3,2"}));
    out.push_back(Shape("pine tree",
                        {"0,0 4,0 2,2 0,0", "0.5,1.5 3.5,1.5 2,3.5 0.5,1.5", "1,3 3,3 2,5 1,3", "2,0 2,-1"}));
    out.push_back(Shape("crown", {"0,0 4,0 4,3 3,1.5 2,3 1,1.5 0,3 0,0", "0,1 4,1"}));
    out.push_back(Shape("flag", {"0,0 0,5 3,5 2,4 3,3 0,3", "0,4 2,4"}));
    out.push_back(Shape("cup", {"0,4 4,4 3,0 1,0 0,4", "4,3 5,3 5,1 3.5,1", "1,2 3,2"}));
    out.push_back(
        Shape("umbrella", {"0,2 1,3 2,3.5 3,3 4,2 3,2 2,2 1,2 0,2", "1,3 1,2", "3,3 3,2", "2,3.5 2,0 1,0"}));
    out.push_back(Shape(
        "car", {"0,1 6,1 6,2 5,2 4,3 2,3 1,2 0,2 0,1", "1,2 5,2", "3,3 3,2", "1,1 2,0 3,1", "3,1 4,0 5,1"}));
    out.push_back(
        Shape("bus", {"0,1 6,1 6,4 0,4 0,1", "0,3 6,3", "2,3 2,4", "4,3 4,4", "1,1 2,0 3,1", "3,1 4,0 5,1"}));
    out.push_back(
        Shape("airplane", {"0,2 6,2 7,3 6,4 0,4 1,3 0,2", "3,2 2,0 4,2", "3,4 2,6 4,4", "1,3 7,3"}));
    out.push_back(Shape("hourglass", {"0,0 4,0 0,4 4,4 0,0", "0,0 0,4", "4,0 4,4"}));
    out.push_back(Shape("bow tie", {"0,0 0,4 4,0 4,4 0,0", "0,2 4,2"}));
    out.push_back(Shape("trophy", {"1,0 3,0 2,1 1,0", "2,1 2,2", "0,5 4,5 3,3 1,3 0,5", "1,3 2,2 3,3",
                                   "0,5 0,4 1,3", "4,5 4,4 3,3"}));
    out.push_back(Shape("shield", {"0,4 4,4 4,2 2,0 0,2 0,4", "2,0 2,4", "0,2 4,2"}));
    out.push_back(Shape("bell", {"0,0 4,0 3,1 3,3 2,4 1,3 1,1 0,0", "1,1 3,1", "2,0 2,-1", "2,4 2,5"}));
    out.push_back(Shape("lamp", {"0,3 4,3 3,5 1,5 0,3", "2,3 2,0", "1,0 3,0", "1,5 3,3", "3,5 1,3"}));
    out.push_back(Shape("chair", {"0,0 0,5 1,5 1,2 3,2 3,0", "1,2 0,2", "3,2 1,0", "1,0 1,2"}));
    out.push_back(Shape("table", {"0,3 5,3 4,2 1,2 0,3", "1,2 1,0", "4,2 4,0", "1,1 4,1"}));
    // The line from 0,3 to 4,3 runs over 1,3, 2,3 and 3,3, points named by the other paths, and
    // becomes four edges.
    out.push_back(Shape("diamond gem", {"0,3 1,4 3,4 4,3 2,0 0,3", "0,3 4,3", "1,4 2,3 3,4", "1,3 2,0 3,3"}));
    out.push_back(Shape("key", {"0,1 1,2 2,1 1,0 0,1", "2,1 6,1 6,0", "5,1 5,0", "0,1 2,1"}));
    out.push_back(Shape("anchor", {"2,0 2,5", "1,4 3,4", "0,2 1,1 2,0 3,1 4,2", "0,2 1,2", "4,2 3,2"}));
    out.push_back(
        Shape("glasses", {"0,1 2,1 2,3 0,3 0,1", "3,1 5,1 5,3 3,3 3,1", "2,3 3,3", "0,3 -1,4", "5,3 6,4"}));
    // The guard from 1,1 to 4,1 runs over 2,1 and 3,1. Its middle piece is already a side of the
    // hilt, so Segment drops the repeat.
    out.push_back(Shape("sword", {"2,0 2,1 3,1 3,0 2,0", "1,1 4,1", "2,1 2,5 2.5,6 3,5 3,1"}));
    out.push_back(Shape("mushroom", {"0,3 1,5 3,5 4,3 0,3", "1.5,3 1.5,0 2.5,0 2.5,3", "1,5 2,3 3,5"}));
    out.push_back(Shape("apple", {"2,0 4,1 4,3 3,4 2,3.5 1,4 0,3 0,1 2,0", "2,3.5 2,5 3,6"}));
    // The midrib is cut at 2,2 and 4,4, where the side ribs touch it.
    out.push_back(Shape("leaf", {"0,0 1,3 3,5 5,5 5,3 3,1 0,0", "0,0 5,5", "1,3 2,2 3,1", "3,5 4,4 5,3"}));
}

// Draws solids as flat projections. Lines that cross only in the picture, such as the cube's 3,0
// to 3,3 and 1,1 to 4,1, have no point there and stay separate, as they are on the solid.
void AddPolyhedra(std::vector<Figure>& out) {
    out.push_back(Shape(
        "cube", {"0,0 3,0 3,3 0,3 0,0", "1,1 4,1 4,4 1,4 1,1", "0,0 1,1", "3,0 4,1", "3,3 4,4", "0,3 1,4"}));
    out.push_back(Shape("open box", {"0,0 3,0 3,3 0,3 0,0", "0,3 1,4 4,4 3,3", "3,0 4,1 4,4"}));
    out.push_back(Shape("tetrahedron", {"0,0 4,0 2,4 0,0", "0,0 2,1.5 4,0", "2,1.5 2,4"}));
    out.push_back(Shape("square pyramid", {"0,0 4,0 5,1 1,1 0,0", "0,0 2.5,4 4,0", "5,1 2.5,4 1,1"}));
    out.push_back(Shape("triangular prism",
                        {"0,0 3,0 1.5,2 0,0", "2,2 5,2 3.5,4 2,2", "0,0 2,2", "3,0 5,2", "1.5,2 3.5,4"}));
    out.push_back(Shape("octahedron", {"0,2 2,0 4,2 2,5 0,2", "0,2 1.5,1.5 4,2", "0,2 2.5,2.5 4,2",
                                       "2,0 1.5,1.5 2,5", "2,0 2.5,2.5 2,5"}));
    out.push_back(Shape("diamond", {"2,0 4,3 2,6 0,3 2,0", "0,3 4,3", "2,0 1,3 2,6 3,3 2,0"}));
    out.push_back(Shape("cuboid", {"0,0 4,0 4,2 0,2 0,0", "0,2 1,3 5,3 4,2", "4,0 5,1 5,3", "2,0 2,2 3,3"}));
    {
        Figure f = Named("nested triangles");
        auto outer = Ring(f, 3, 3.2), inner = Ring(f, 3, 1.6, 0.5);
        Cycle(f, outer);
        Cycle(f, inner);
        for (int k = 0; k < 3; ++k) {
            f.Segment(outer[size_t(k)], inner[size_t(k)]);
            f.Segment(outer[size_t(k)], inner[size_t((k + 2) % 3)]);
        }
        f.name = "octahedron seen from above";
        out.push_back(f);
    }
    {
        Figure f = Named("hexagonal pyramid");
        auto ring = Ring(f, 6, 3, 0.5);
        Cycle(f, ring);
        // The apex sits above the centre, which sets this figure apart from the wheel with six
        // spokes.
        const int apex = f.Point(0, 0.8);
        for (int k = 0; k < 6; ++k) f.Segment(apex, ring[size_t(k)]);
        out.push_back(f);
    }
}

// Block letters on a lattice of two or three columns and four rows.
void AddLetters(std::vector<Figure>& out) {
    // The crossbar ends halfway up the legs, at 0.75,2 and 2.25,2, so the split pass ties it to
    // both.
    out.push_back(Shape("letter A", {"0,0 1.5,4 3,0", "0.75,2 2.25,2"}));
    out.push_back(Shape("letter B", {"0,0 0,4 2,4 3,3 2,2 0,2", "2,2 3,1 2,0 0,0"}));
    out.push_back(Shape("letter E", {"3,0 0,0 0,4 3,4", "0,2 2,2"}));
    out.push_back(Shape("letter F", {"0,0 0,4 3,4", "0,2 2,2"}));
    out.push_back(Shape("letter H", {"0,0 0,4", "3,0 3,4", "0,2 3,2"}));
    out.push_back(Shape("letter K", {"0,0 0,4", "3,4 0,2 3,0"}));
    out.push_back(Shape("letter M", {"0,0 0,4 2,2 4,4 4,0"}));
    out.push_back(Shape("letter N", {"0,0 0,4 3,0 3,4"}));
    out.push_back(Shape("letter P", {"0,0 0,4 3,4 3,2 0,2"}));
    out.push_back(Shape("letter R", {"0,0 0,4 3,4 3,2 0,2 3,0"}));
    out.push_back(Shape("letter W", {"0,4 1,0 2,3 3,0 4,4"}));
    // Both strokes name 1.5,2, which makes the crossing a real point of degree 4; without it the
    // strokes would not be connected.
    out.push_back(Shape("letter X", {"0,0 1.5,2 3,4", "0,4 1.5,2 3,0"}));
    out.push_back(Shape("letter Z", {"0,4 3,4 0,0 3,0"}));
    out.push_back(Shape("letter Y", {"0,4 1.5,2 3,4", "1.5,2 1.5,0"}));
    out.push_back(Shape("letter D", {"0,0 0,4 2,4 3,3 3,1 2,0 0,0"}));
    // The upright and the bar cross at 2,1 without a point, so the digit stays a single path with
    // three edges.
    out.push_back(Shape("digit 4", {"2,0 2,4 0,1 3,1"}));
    out.push_back(Shape("digit 8", {"0,0 3,0 3,2 0,2 0,4 3,4 3,2", "0,2 0,0"}));
    out.push_back(Shape("digit 9", {"3,0 3,4 0,4 0,2 3,2"}));
    out.push_back(Shape("digit 6", {"3,4 0,4 0,0 3,0 3,2 0,2"}));
}

}  // namespace

// The order of the calls sets the order of the result, and mirrored twins follow all the
// originals.
std::vector<Figure> FigureCatalogue() {
    std::vector<Figure> all;
    AddHouses(all);
    AddThings(all);
    AddPolyhedra(all);
    AddLetters(all);
    AddCircleFamilies(all);
    AddLattices(all);
    const size_t unmirrored = all.size();
    // The fixed bound keeps twins, appended during the loop, from being mirrored again. The skip
    // goes by name prefix, so "letter with a seal" is passed over too; it is symmetric and would
    // gain no twin anyway.
    for (size_t i = 0; i < unmirrored; ++i) {
        // Letters and digits read only one way round.
        if (all[i].name.rfind("letter", 0) == 0 || all[i].name.rfind("digit", 0) == 0) continue;
        Figure m = all[i].Mirrored();
        // Only figures that are not already their own mirror image gain a mirrored twin.
        bool same = true;
        for (const FigurePoint& p : m.points) {
            bool found = false;
            for (const FigurePoint& q : all[i].points)
                if (std::fabs(p.x - q.x) < 1e-6 && std::fabs(p.y - q.y) < 1e-6) found = true;
            if (!found) same = false;
        }
        if (!same) all.push_back(m);
    }
    // Runs last so that the twins are split as well.
    for (Figure& f : all) f.SplitThroughPoints();
    return all;
}

}  // namespace Velmora::OneStroke
