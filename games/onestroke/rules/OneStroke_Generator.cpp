/*
 * Turns the figure catalogue into a list of levels that grow harder, using one seeded random
 * sequence. Each usable figure gets repeat counts (RepeatLayer), is scaled into level units
 * (Place), and is then solved, optionally given one-way edges, and scored (Finish). The resulting
 * candidates go into four pools: plain, repeated, one-way and both. Pick then draws bands from
 * those pools by rising score, while `uses` and `texts` carry figure counts and puzzle keys from
 * band to band. Random draws, pool order and theme steps all feed the result, so reordering any of
 * them changes the levels made from a given seed.
 */
#include "games/onestroke/rules/OneStroke_Generator.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <set>

#include "games/kit/rules/SplitMix.h"
#include "games/onestroke/rules/OneStroke_Figure.h"
#include "games/onestroke/rules/OneStroke_Hint.h"
#include "games/onestroke/rules/OneStroke_LevelLoader.h"
#include "games/onestroke/rules/OneStroke_VertexIndex.h"

namespace Velmora::OneStroke {
namespace {

// The generators' seeded random numbers, the same on every platform.
using Random = Kit::SplitMix64;

struct Vec {
    double x, y;
};

// Projects p onto the line through a and b and clamps the foot to the segment. For a (0,0), b
// (10,0) and p (14,3), t is 1.4, clamped to 1, so the distance is taken to b and is 5. A segment
// of zero length counts as the point a.
double SegmentDistance(Vec p, Vec a, Vec b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Twice the signed area of triangle a, b, c: positive when c lies to the left of a->b with y
// pointing up, zero when the three are in line. (0,0), (1,0), (0,1) gives 1.
double Orient(Vec a, Vec b, Vec c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Each segment must have its ends strictly on opposite sides of the other. Edges that share a
// vertex, or that only touch, give a zero on one side and do not count.
bool ProperlyCross(Vec a, Vec b, Vec c, Vec d) {
    const double d1 = Orient(c, d, a), d2 = Orient(c, d, b), d3 = Orient(a, b, c), d4 = Orient(a, b, d);
    return ((d1 > 1e-9 && d2 < -1e-9) || (d1 < -1e-9 && d2 > 1e-9)) &&
           ((d3 > 1e-9 && d4 < -1e-9) || (d3 < -1e-9 && d4 > 1e-9));
}

// The distinct vertex pairs of a level with their end positions.
struct PairGeometry {
    // Vertex ids, in the direction of the first edge seen for the pair.
    std::string a, b;
    Vec pa, pb;
};

// A level in stroke order lists a repeated pair once per crossing, possibly in both directions, so
// edges are reduced to unordered pairs here. Otherwise CountCrossings would count the same
// crossing several times. Pairs naming an unknown vertex are left out.
std::vector<PairGeometry> Pairs(const OneStroke_Level& level) {
    std::vector<PairGeometry> pairs;
    std::set<std::pair<std::string, std::string>> seen;
    for (const Edge& e : level.edges) {
        // The key holds references into e, which is enough because the set stores copies.
        auto key = std::minmax(e.start, e.end);
        if (!seen.insert({key.first, key.second}).second) continue;
        const Vertice* a = level.FindVertex(e.start);
        const Vertice* b = level.FindVertex(e.end);
        if (a && b) pairs.push_back({e.start, e.end, {a->x, a->y}, {b->x, b->y}});
    }
    return pairs;
}

// Place reads the columns by position into level.color, so their order must match that structure's
// fields.
const char* const kThemes[][11] = {
    // nav_bar_text, hint_circle, line_act, btn_circle, back, vertex, hint_color, nav_bar, line_def,
    // hint_text, line_tmp
    {"f4f6fb", "ffca3a", "ffca3a", "2a3656", "1e2a44", "f4f6fb", "ffca3a", "1e2a44", "56688f", "10131f",
     "5c6f99"},
    {"f4f6fb", "66ccee", "66ccee", "2a3656", "1b2640", "f4f6fb", "66ccee", "1b2640", "4f7f8f", "10131f",
     "4f7f95"},
    {"f4f6fb", "f15bb5", "f15bb5", "2a3656", "221f3d", "f4f6fb", "f15bb5", "221f3d", "6a5f99", "10131f",
     "6d5f9c"},
    {"f4f6fb", "8ac926", "8ac926", "2a3656", "1a2b36", "f4f6fb", "8ac926", "1a2b36", "50806a", "10131f",
     "52806e"},
    {"f4f6fb", "ff9f1c", "ff9f1c", "2a3656", "2a2438", "f4f6fb", "ff9f1c", "2a2438", "806a5a", "10131f",
     "85705e"},
};

// Pair multiplicities and one-way directions over a figure's segments.
struct Layer {
    std::vector<int> mult;  // crossings owed per segment
    std::vector<int> lock;  // 0 two-way, +1 one-way first->second, -1 second->first
};

// Gives A to Z for 0 to 25, then the plain number, so 26 becomes "26".
std::string VertexId(int k) {
    return k < 26 ? std::string(1, char('A' + k)) : std::to_string(k);
}

// Scales the figure onto the drawing area: the largest lattice step from 70 to 300 level units
// (a multiple of 10) that fits it into 500 x 620, centred.
OneStroke_Level Place(const Figure& f, const Layer& layer, int theme) {
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const FigurePoint& p : f.points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // A figure 2 steps wide and 2 high comes down from 300 to 250, the first step where 2 * step
    // is no more than 500. The search stops at 70 even if the figure is still too large;
    // CheckGeometry in Finish then turns away vertices outside the area.
    double step = 300;
    while (step > 70 && ((x1 - x0) * step > 500 || (y1 - y0) * step > 620)) step -= 10;
    // The middle of the bounding box, not the average of the points, lands on the centre of the
    // drawing area.
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    OneStroke_Level level;
    level.graph = {kGraphWidth, kGraphHeight};
    const char* const* t = kThemes[theme % int(std::size(kThemes))];
    level.color = {t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10]};
    // Ids in reading order: top row first, left to right.
    std::vector<int> order(f.points.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    // Heights within 1e-6 count as one row, so rounding noise in points computed on circles does
    // not split a row and shuffle its ids.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const FigurePoint &p = f.points[size_t(a)], &q = f.points[size_t(b)];
        if (std::fabs(p.y - q.y) > 1e-6) return p.y > q.y;
        return p.x < q.x;
    });
    // Maps a figure's point index to its vertex id, because edges still refer to the unsorted
    // indexes.
    std::vector<std::string> id(f.points.size());
    for (size_t k = 0; k < order.size(); ++k) {
        const FigurePoint& p = f.points[size_t(order[k])];
        id[size_t(order[k])] = VertexId(int(k));
        level.vertices.push_back({VertexId(int(k)), float(std::lround(kGraphWidth / 2 + (p.x - cx) * step)),
                                  float(std::lround(kGraphHeight / 2 + (p.y - cy) * step))});
    }
    for (size_t e = 0; e < f.edges.size(); ++e) {
        auto [a, b] = f.edges[e];
        // A one-way edge runs from start to end, so a lock of -1 is expressed by swapping the
        // ends.
        if (layer.lock[e] < 0) std::swap(a, b);
        level.edges.push_back({id[size_t(a)], id[size_t(b)], layer.mult[e], layer.lock[e] != 0, int(e) + 1});
    }
    return level;
}

// The level's edges rewritten in the order of `path`: one entry per crossing, the first entry of
// a pair carrying its count (and its badge), later ones 1.
OneStroke_Level InStrokeOrder(const OneStroke_Level& level, const std::vector<std::string>& path) {
    std::map<std::pair<std::string, std::string>, const Edge*> byPair;
    for (const Edge& e : level.edges) byPair[std::minmax(e.start, e.end)] = &e;
    OneStroke_Level ordered = level;
    ordered.edges.clear();
    std::set<std::pair<std::string, std::string>> listed;
    for (size_t k = 1; k < path.size(); ++k) {
        const auto key = std::minmax(path[k - 1], path[k]);
        const Edge* e = byPair.at(key);
        const bool first = listed.insert(key).second;
        ordered.edges.push_back({path[k - 1], path[k], first ? e->repeat : 1, e->locked, int(k)});
    }
    return ordered;
}

// Shortest path of segments between two points, as segment indexes; empty when none.
std::vector<int> ShortestPath(const Figure& f, int from, int to, int avoid = -1) {
    // Holds the segment by which each point was reached: -2 for not reached yet, -1 for the start.
    std::vector<int> via(f.points.size(), -2);
    via[size_t(from)] = -1;
    std::deque<int> queue{from};
    while (!queue.empty()) {
        const int u = queue.front();
        queue.pop_front();
        if (u == to) break;
        for (size_t e = 0; e < f.edges.size(); ++e) {
            if (int(e) == avoid) continue;
            auto [a, b] = f.edges[e];
            const int v = a == u ? b : (b == u ? a : -1);
            if (v < 0 || via[size_t(v)] != -2) continue;
            via[size_t(v)] = int(e);
            queue.push_back(v);
        }
    }
    std::vector<int> path;
    if (via[size_t(to)] == -2 || from == to) return path;
    // Walks back along the stored segments, stepping each time to the segment's other end.
    for (int v = to; v != from;) {
        const int e = via[size_t(v)];
        path.push_back(e);
        v = f.edges[size_t(e)].first == v ? f.edges[size_t(e)].second : f.edges[size_t(e)].first;
    }
    return path;
}

// Repeats that make the figure drawable: odd vertices are paired off along shortest paths (their
// segments drawn once more) until two or none are left; `cycles` short cycles are then doubled.
std::optional<Layer> RepeatLayer(const Figure& f, Random& random, int cycles) {
    Layer layer{std::vector<int>(f.edges.size(), 1), std::vector<int>(f.edges.size(), 0)};
    std::vector<int> degree = f.Degrees();
    std::vector<int> odd;
    for (size_t p = 0; p < degree.size(); ++p)
        if (degree[p] % 2) odd.push_back(int(p));
    // Shuffling changes which odd points get paired, so repeated calls on one figure can give
    // different layers.
    random.Shuffle(odd);
    // One time in three no odd point is left, so the stroke ends where it began; otherwise up to
    // two remain as its ends. The number of odd points is even in any graph, so pairing never
    // leaves a single one over.
    const size_t keep = random.Below(3) == 0 ? 0 : 2;
    while (odd.size() > keep) {
        const int u = odd.front();
        size_t best = 0;
        std::vector<int> bestPath;
        for (size_t k = 1; k < odd.size(); ++k) {
            auto path = ShortestPath(f, u, odd[k]);
            if (!path.empty() && (bestPath.empty() || path.size() < bestPath.size()))
                best = k, bestPath = path;
        }
        if (bestPath.empty()) return std::nullopt;
        for (int e : bestPath) ++layer.mult[size_t(e)];
        // `best` is at least 1, so it is erased before the front; the other way round its index
        // would have shifted.
        odd.erase(odd.begin() + long(best));
        odd.erase(odd.begin());
    }
    // Stops after 20 tries, so a figure with few short cycles may get fewer than `cycles`.
    for (int c = 0, tries = 0; c < cycles && tries < 20; ++tries) {
        const int e = random.Below(int(f.edges.size()));
        // The way round segment e plus e itself forms a cycle, here of at most 4 segments. Drawing
        // a whole cycle once more adds two to each of its points and so keeps the parity reached
        // above.
        auto path = ShortestPath(f, f.edges[size_t(e)].first, f.edges[size_t(e)].second, e);
        if (path.empty() || path.size() > 3) continue;
        path.push_back(e);
        bool full = false;
        for (int s : path) full |= layer.mult[size_t(s)] >= 3;
        if (full) continue;
        for (int s : path) ++layer.mult[size_t(s)];
        ++c;
    }
    // The pairing loop does not watch the limit: a segment shared by three of its paths reaches 1
    // + 3 = 4 and the layer is dropped.
    for (int m : layer.mult)
        if (m > 3) return std::nullopt;
    return layer;
}

// A finished level with the measures Pick sorts and filters by. `traversals` counts single
// crossings, so a pair drawn three times adds 3.
struct Candidate {
    OneStroke_Level level;
    std::string figure;
    int traversals = 0;
    int repeats = 0;  // pairs drawn more than once
    int locks = 0;    // one-way pairs
    int crossings = 0;
    int starts = 0;
    double score = 0;
};

// Turns a placed level into a candidate: solved from a start picked at random, and, when `locks`
// is above zero, that many pairs made one-way in the direction that stroke draws them.
std::optional<Candidate> Finish(OneStroke_Level level, const std::string& figure, int locks, Random& random) {
    // Geometry comes first because it needs no search.
    if (!CheckGeometry(level).empty()) return std::nullopt;
    SolveResult first = OneStroke_Solver(level).Solve();
    if (!first.solved) return std::nullopt;
    // The first solve serves to learn the possible starts; the second one fixes the start that the
    // hint will show.
    const std::string from = first.starts[size_t(random.Below(int(first.starts.size())))];
    SolveResult stroke = OneStroke_Solver(level).Solve(from);
    if (!stroke.solved) return std::nullopt;
    // Locks follow a stroke already found, so that stroke still obeys them and the level stays
    // solvable from `from`.
    if (locks > 0) {
        // Pairs the stroke always draws the same way can become one-way in that direction.
        std::map<std::pair<std::string, std::string>, std::set<std::pair<std::string, std::string>>> ways;
        for (size_t k = 1; k < stroke.path.size(); ++k)
            ways[std::minmax(stroke.path[k - 1], stroke.path[k])].insert(
                {stroke.path[k - 1], stroke.path[k]});
        std::vector<std::pair<std::string, std::string>> lockable;
        for (const auto& [pair, dirs] : ways)
            if (dirs.size() == 1) lockable.push_back(*dirs.begin());
        // Refuses rather than settling for fewer locks than asked.
        if (int(lockable.size()) < locks) return std::nullopt;
        random.Shuffle(lockable);
        lockable.resize(size_t(locks));
        for (Edge& e : level.edges)
            for (const auto& [a, b] : lockable)
                if (std::minmax(e.start, e.end) == std::minmax(a, b)) {
                    e.start = a, e.end = b, e.locked = true;
                }
        // Solved again because the level has changed; the stroke stored below has to come from the
        // locked version.
        stroke = OneStroke_Solver(level).Solve(from);
        if (!stroke.solved) return std::nullopt;
    }
    Candidate c;
    c.level = InStrokeOrder(level, stroke.path);
    // Plays the finished edge list on a real board, as an independent check on the solver's
    // stroke.
    if (!CheckHintPath(c.level).empty()) return std::nullopt;
    c.figure = figure;
    c.traversals = int(c.level.edges.size());
    std::set<std::pair<std::string, std::string>> lockedPairs;
    for (const Edge& e : c.level.edges) {
        // Only the first entry of a repeated pair has a count above 1, so this adds one per pair.
        // The locked flag is copied to each entry, which is why locks need a set.
        c.repeats += e.repeat > 1;
        if (e.locked) lockedPairs.insert(std::minmax(e.start, e.end));
    }
    c.locks = int(lockedPairs.size());
    c.crossings = CountCrossings(c.level);
    // Solved without a given start, this time to count the starts left under the final locks.
    c.starts = int(OneStroke_Solver(c.level).Solve().starts.size());
    // Length dominates; 10 crossings drawn, 2 repeated pairs, 1 lock, 2 line crossings and 2
    // starts give 10 + 3 + 1.5 + 1 + 1 = 16.5.
    c.score = c.traversals + 1.5 * c.repeats + 1.5 * c.locks + 0.5 * c.crossings + (c.starts <= 2 ? 1 : 0);
    return c;
}

// Picks `count` candidates whose scores rise evenly from the pool's lowest to its highest, each
// figure at most `perFigure` times over all bands and no level twice. `crossings` caps the
// crossings of the band's first level; the cap rises to `crossingsEnd` at its last.
std::vector<Candidate> Pick(std::vector<Candidate> pool, int count, std::map<std::string, int>& uses,
                            int perFigure, std::set<std::string>& texts, int crossings = 1000,
                            int crossingsEnd = 1000, int maxTraversals = 1000) {
    // Works on its own copy of the pool, so the caller's pool stays whole for the later fill-up.
    std::erase_if(pool, [&](const Candidate& c) { return c.traversals > maxTraversals; });
    // Equal scores are ordered by figure name, then by pool order, which keeps the choice the same
    // on every run.
    std::stable_sort(pool.begin(), pool.end(), [](const Candidate& a, const Candidate& b) {
        if (a.score != b.score) return a.score < b.score;
        return a.figure < b.figure;
    });
    std::vector<Candidate> picked;
    if (pool.empty()) return picked;
    std::vector<char> taken(pool.size(), 0);
    // The upper end is the score 97 percent of the way up the sorted pool (index 194 of 200), so a
    // few extreme candidates do not stretch the scale.
    const double lo = pool.front().score, hi = pool[pool.size() * 97 / 100].score;
    for (int k = 0; k < count; ++k) {
        // With count 5, lo 4 and hi 12 the targets are 4, 6, 8, 10 and 12. The max keeps a band of
        // one level from dividing by zero.
        const double target = lo + (hi - lo) * k / std::max(1, count - 1);
        // Rises in whole numbers: from 2 to 6 over five levels it is 2, 3, 4, 5, 6.
        const int cap = crossings + (crossingsEnd - crossings) * k / std::max(1, count - 1);
        const size_t at = size_t(std::lower_bound(pool.begin(), pool.end(), target,
                                                  [](const Candidate& c, double t) { return c.score < t; }) -
                                 pool.begin());
        std::optional<size_t> best;
        // The first pass respects perFigure; the second drops that limit if nothing was found. The
        // crossing cap and the ban on duplicates hold in both.
        for (int pass = 0; pass < 2 && !best; ++pass)
            for (size_t d = 0; d < 2 * pool.size() && !best; ++d) {
                // Search outward from the target: at, at - 1, at + 1, at - 2, ...
                const long j = long(at) + (d % 2 ? -long(d / 2 + 1) : long(d / 2));
                if (j < 0 || j >= long(pool.size()) || taken[size_t(j)]) continue;
                const Candidate& c = pool[size_t(j)];
                if (pass == 0 && uses[c.figure] >= perFigure) continue;
                if (c.crossings > cap) continue;
                if (texts.count(PuzzleKey(c.level))) continue;
                best = size_t(j);
            }
        // Nothing left fits under the cap, so the band ends early and holds fewer than `count`
        // levels.
        if (!best) break;
        taken[*best] = 1;
        ++uses[pool[*best].figure];
        texts.insert(PuzzleKey(pool[*best].level));
        picked.push_back(pool[*best]);
    }
    // The outward search may take a lower score after a higher one, so the band is put back in
    // rising order.
    std::stable_sort(picked.begin(), picked.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
    return picked;
}

}  // namespace

// Reports the first problem found. Limits themselves pass: a vertex on the border or a gap of
// exactly kMinVertexGap is accepted.
std::string CheckGeometry(const OneStroke_Level& level) {
    if (level.vertices.size() > size_t(kMaxVertices))
        return std::to_string(level.vertices.size()) + " vertices, more than " + std::to_string(kMaxVertices);
    for (size_t i = 0; i < level.vertices.size(); ++i) {
        const Vertice& v = level.vertices[i];
        if (v.x < 0 || v.y < 0 || v.x > level.graph.width || v.y > level.graph.height)
            return "vertex \"" + v.id + "\" lies outside the drawing area";
        for (size_t j = i + 1; j < level.vertices.size(); ++j) {
            const Vertice& w = level.vertices[j];
            if (std::hypot(v.x - w.x, v.y - w.y) < kMinVertexGap)
                return "vertices \"" + v.id + "\" and \"" + w.id + "\" are closer than a fingertip";
        }
    }
    const auto pairs = Pairs(level);
    // This also catches edges lying over each other: when two different segments overlap, an end
    // of one lies on the other.
    for (const PairGeometry& p : pairs) {
        for (const Vertice& v : level.vertices) {
            if (v.id == p.a || v.id == p.b) continue;
            if (SegmentDistance({v.x, v.y}, p.pa, p.pb) < kMinEdgeClearance)
                return "edge \"" + p.a + "\"-\"" + p.b + "\" passes over vertex \"" + v.id + "\"";
        }
    }
    return {};
}

// Builds one text per mirror image and keeps the smallest, so mirrored levels end up with the same
// key. Bit 1 of `mirror` flips left-right and bit 2 up-down. In a 560 x 720 area, a double edge
// from 100,360 to 300,360 reads "100,360-300,360x2 " or, flipped, "260,360-460,360x2 "; the first
// is kept.
std::string PuzzleKey(const OneStroke_Level& level) {
    std::string best;
    for (int mirror = 0; mirror < 4; ++mirror) {
        auto at = [&](const std::string& id) {
            const Vertice* v = level.FindVertex(id);
            const long x = v ? std::lround(v->x) : 0, y = v ? std::lround(v->y) : 0;
            const long w = std::lround(level.graph.width), h = std::lround(level.graph.height);
            return std::pair<long, long>{mirror & 1 ? w - x : x, mirror & 2 ? h - y : y};
        };
        // Per pair (its two ends in order): the largest count and the one-way direction if any.
        std::map<std::pair<std::pair<long, long>, std::pair<long, long>>, std::pair<int, int>> pairs;
        // Later entries of a repeated pair carry 1, so the maximum recovers the real count
        // whatever the edge order.
        for (const Edge& e : level.edges) {
            const auto a = at(e.start), b = at(e.end);
            const auto key = std::minmax(a, b);
            auto& [count, way] = pairs[key];
            count = std::max(count, e.repeat);
            // The direction is relative to the sorted ends, so it turns round with the mirror
            // image when the ends change places.
            if (e.locked) way = a == key.first ? 1 : -1;
        }
        std::string text;
        for (const auto& [key, value] : pairs)
            text += std::to_string(key.first.first) + "," + std::to_string(key.first.second) + "-" +
                    std::to_string(key.second.first) + "," + std::to_string(key.second.second) + "x" +
                    std::to_string(value.first) + (value.second ? (value.second > 0 ? ">" : "<") : "") + " ";
        if (best.empty() || text < best) best = text;
    }
    return best;
}

// Compares each two pairs once. Three edges through one common point count as 3 crossings.
int CountCrossings(const OneStroke_Level& level) {
    const auto pairs = Pairs(level);
    int crossings = 0;
    for (size_t i = 0; i < pairs.size(); ++i)
        for (size_t j = i + 1; j < pairs.size(); ++j)
            crossings += ProperlyCross(pairs[i].pa, pairs[i].pb, pairs[j].pa, pairs[j].pb);
    return crossings;
}

// May return fewer than `count` levels if the candidates run out. `progress` gets the percentage
// of figures handled, then 100.
std::vector<GeneratedLevel> GenerateLevels(uint64_t seed, int count,
                                           const std::function<void(int)>& progress) {
    Random random(seed);
    const std::vector<Figure> catalogue = FigureCatalogue();
    std::vector<Candidate> plain, repeat, oneWay, both;
    // Advances with each placement, even when Finish then rejects the level.
    int theme = 0;
    for (size_t fi = 0; fi < catalogue.size(); ++fi) {
        const Figure& f = catalogue[fi];
        if (progress) progress(int(fi * 100 / catalogue.size()));
        if (!f.Connected() || f.points.size() > size_t(kMaxVertices) || f.edges.empty()) continue;
        const Layer once{std::vector<int>(f.edges.size(), 1), std::vector<int>(f.edges.size(), 0)};
        const int pairs = int(f.edges.size());
        // With more than two odd points no single stroke draws each segment exactly once, so such
        // figures only enter through RepeatLayer.
        if (f.OddCount() <= 2) {
            if (auto c = Finish(Place(f, once, theme++), f.name, 0, random)) plain.push_back(*c);
            for (int variant = 0; variant < 2; ++variant) {
                // For 12 segments the first variant asks for 1 to 2 locks and the second for 1 to
                // 4.
                const int locks = 1 + random.Below(std::max(1, pairs * (variant + 1) / 6));
                if (auto c = Finish(Place(f, once, theme++), f.name, locks, random)) oneWay.push_back(*c);
            }
        }
        // Variants 0 and 1 double a cycle only when the figure has no more than two odd points, as
        // pairing already brings repeats otherwise; variants 2 and 3 ask for one or two cycles.
        // The first two feed `repeat`, and all four feed `both`.
        for (int variant = 0; variant < 4; ++variant) {
            auto layer =
                RepeatLayer(f, random, variant >= 2 ? 1 + random.Below(2) : (f.OddCount() <= 2 ? 1 : 0));
            if (!layer) continue;
            const OneStroke_Level placed = Place(f, *layer, theme++);
            if (variant < 2) {
                if (auto c = Finish(placed, f.name, 0, random)) repeat.push_back(*c);
            }
            for (int extra = 0; extra < 2; ++extra) {
                const int locks = 1 + random.Below(std::max(1, pairs * (variant + extra + 1) / 7));
                if (auto c = Finish(placed, f.name, locks, random)) both.push_back(*c);
            }
        }
    }
    // Early levels stay free of crossings.
    std::vector<Candidate> plainEarly, plainLate;
    for (Candidate& c : plain) (c.crossings == 0 && c.traversals <= 14 ? plainEarly : plainLate).push_back(c);

    std::map<std::string, int> uses;
    std::set<std::string> texts;
    std::vector<Candidate> levels;
    auto append = [&](std::vector<Candidate> band) {
        for (Candidate& c : band) levels.push_back(std::move(c));
    };
    // The band openers: the smallest figure with exactly one repeated (or one-way) pair.
    auto opener = [&](std::vector<Candidate>& pool, bool wantRepeat) {
        std::optional<size_t> best;
        for (size_t i = 0; i < pool.size(); ++i) {
            const Candidate& c = pool[i];
            if ((wantRepeat ? c.repeats : c.locks) != 1 || c.crossings > 0 || c.traversals < 6) continue;
            if (!best || c.traversals < pool[*best].traversals) best = i;
        }
        if (!best) return;
        Candidate c = pool[*best];
        pool.erase(pool.begin() + long(*best));
        ++uses[c.figure];
        texts.insert(PuzzleKey(c.level));
        levels.push_back(std::move(c));
    };
    // Level 1: the triangle.
    for (size_t i = 0; i < plainEarly.size(); ++i)
        if (plainEarly[i].figure == "triangle") {
            ++uses["triangle"];
            texts.insert(PuzzleKey(plainEarly[i].level));
            levels.push_back(plainEarly[i]);
            plainEarly.erase(plainEarly.begin() + long(i));
            break;
        }
    // Band sizes are measured against the levels already present, so a shortfall in one band is
    // added to the next. With the triangle in place this is 41 - 1 - 1 = 39, of which at most 26
    // come from plainEarly.
    const int plainCount = kLevelRepeat - 1 - int(levels.size());
    const int early = std::min<int>(int(plainEarly.size()), plainCount * 2 / 3);
    append(Pick(plainEarly, early, uses, 1, texts));
    append(Pick(plainLate, kLevelRepeat - 1 - int(levels.size()), uses, 2, texts, 2, 6));
    // With the plain band full at 40 levels, this opener becomes level 41, which is kLevelRepeat;
    // the one-way opener lands on kLevelDir in the same way.
    opener(repeat, true);
    append(Pick(repeat, kLevelDir - 1 - int(levels.size()), uses, 3, texts, 0, 10, 30));
    opener(oneWay, false);
    append(Pick(oneWay, 220 - int(levels.size()), uses, 4, texts, 0, 16, 30));
    append(Pick(both, count - int(levels.size()), uses, 5, texts, 2, 1000));
    if (int(levels.size()) < count) {
        // Not enough distinct candidates: fill up from everything left, any figure count.
        std::vector<Candidate> rest;
        // The pools still contain levels picked earlier, but their keys are in `texts`, so Pick
        // passes over them.
        for (auto* pool : {&both, &oneWay, &repeat})
            for (Candidate& c : *pool) rest.push_back(c);
        append(Pick(rest, count - int(levels.size()), uses, 1000, texts));
    }

    std::vector<GeneratedLevel> out;
    // The bands have fixed ends, so a small `count` is met by cutting the list here.
    for (int k = 0; k < count && k < int(levels.size()); ++k) {
        Candidate& c = levels[size_t(k)];
        out.push_back({std::move(c.level), c.figure});
    }
    if (progress) progress(100);
    return out;
}

}  // namespace Velmora::OneStroke
