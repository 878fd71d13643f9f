/*
 * Makes jigsaw levels from a seed: an outline is chosen as ground, some inner cells become blocks,
 * the rest is cut into pieces and the solver judges the result. GenerateLevels goes through the
 * level numbers and remembers how often each outline was used and which puzzles exist, so a level
 * depends on those before it. GenerateLevel derives the difficulty figures, asks Designs for
 * outlines of about the right area and keeps the best of many random cuts. Its draws come from one
 * generator seeded per level, so adding or reordering a draw changes the levels.
 */
#include "games/jigsaw/rules/Jigsaw_Generator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "games/jigsaw/rules/Jigsaw_Shape.h"
#include "games/kit/rules/SplitMix.h"

namespace Velmora::Jigsaw {
namespace {

// Largest size at which the computed designs are tried; the hand-drawn ones have their own sizes.
constexpr int kMaxW = 10, kMaxH = 8;

// The kit's generator; a choice of one draws no number, which keeps the shipped levels' bytes.
struct Rng : Kit::SplitMix64 {
    using SplitMix64::SplitMix64;
    int Below(int n) { return n <= 1 ? 0 : SplitMix64::Below(n); }
};

using Mask = std::vector<int>;  // rows from the top

int Area(const Mask& m) {
    return static_cast<int>(std::count(m.begin(), m.end(), 1));
}

// Flood fill from the first ground cell through side neighbours, then a comparison of the cells
// reached with all ground cells. Cells touching only at a corner are not joined, and an empty mask
// counts as not connected.
bool Connected(const Mask& m, int w, int h) {
    const int total = Area(m);
    if (total == 0) return false;
    std::vector<int> seen(m.size(), 0), stack;
    for (size_t i = 0; i < m.size(); ++i)
        if (m[i]) {
            stack.push_back(static_cast<int>(i));
            seen[i] = 1;
            break;
        }
    int reached = 0;
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        ++reached;
        const int x = i % w, y = i / w;
        const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
        for (int k = 0; k < 4; ++k) {
            if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h) continue;
            const int j = ny[k] * w + nx[k];
            if (m[j] && !seen[j]) {
                // Marked when pushed, not when popped; otherwise a cell with two reached
                // neighbours could be pushed and counted twice.
                seen[j] = 1;
                stack.push_back(j);
            }
        }
    }
    return reached == total;
}

// Every row and column holds ground: no empty margins.
bool Tight(const Mask& m, int w, int h) {
    for (int y = 0; y < h; ++y) {
        bool any = false;
        for (int x = 0; x < w; ++x) any |= m[y * w + x] != 0;
        if (!any) return false;
    }
    for (int x = 0; x < w; ++x) {
        bool any = false;
        for (int y = 0; y < h; ++y) any |= m[y * w + x] != 0;
        if (!any) return false;
    }
    return true;
}

// Tests the left-right mirror only, which is the mirror GenerateLevel uses for pairs of blocks.
bool Symmetric(const Mask& m, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (m[y * w + x] != m[y * w + (w - 1 - x)]) return false;
    return true;
}

// ---- the designs: each draws a mask at any size (cell centres sampled in -1..1) ----

using Family = Mask (*)(int w, int h);

// Calls inside(u, v, x, y) for each cell. u and v are the cell centre in -1..1, so a width of 4
// gives u = -0.75, -0.25, 0.25, 0.75. y counts from the bottom while the mask's rows run from the
// top, hence h - 1 - row.
template <class Inside>
Mask Sample(int w, int h, Inside inside) {
    Mask m(static_cast<size_t>(w) * h, 0);
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x) {
            const float u = ((x + 0.5f) / w) * 2 - 1;
            const float v = 1 - ((row + 0.5f) / h) * 2;  // up
            m[row * w + x] = inside(u, v, x, h - 1 - row) ? 1 : 0;
        }
    return m;
}

Mask Rectangle(int w, int h) {
    return Sample(w, h, [](float, float, int, int) { return true; });
}
Mask Heart(int w, int h) {
    return Sample(w, h, [](float u, float v, int, int) {
        // Scales the sampled square to about the extent of the heart curve and shifts it up,
        // because the curve's lobes rise higher above zero than its point reaches below.
        const float x = u * 1.25f, y = v * 1.25f + 0.2f;
        const float a = x * x + y * y - 1;
        return a * a * a - x * x * y * y * y <= 0;
    });
}
Mask ArrowRight(int w, int h) {
    return Sample(w, h, [w, h](float, float v, int x, int) {
        // The head takes two fifths of the width but at least 2 columns: a width of 10 gives a
        // head of 4.
        const int head = std::max(2, w * 2 / 5);
        if (x < w - head) return std::fabs(v) < 0.45f;
        const float along = static_cast<float>(w - 1 - x) / head;  // 0 at the tip
        // With an even height no cell centre lies on the middle line, so a limit of 0 would leave
        // the tip empty. Adding 1/h keeps the two middle rows: at h = 4 their centres are at 0.25
        // and -0.25.
        return std::fabs(v) <= along + 1.0f / h;
    });
}
Mask ArrowUp(int w, int h) {
    return Sample(w, h, [w, h](float u, float, int, int y) {
        const int head = std::max(2, h * 2 / 5);
        if (y < h - head) return std::fabs(u) < 0.45f;
        const float along = static_cast<float>(h - 1 - y) / head;
        return std::fabs(u) <= along + 1.0f / w;
    });
}
Mask Stairs(int w, int h) {
    // Column x is as high as (x + 1) * h / w rounded up: 4 wide and 3 high gives heights 1, 2, 3,
    // 3.
    return Sample(
        w, h, [w, h](float, float, int x, int y) { return y < (x + 1) * h / w + ((x + 1) * h % w ? 1 : 0); });
}
Mask Cross(int w, int h) {
    return Sample(w, h,
                  [](float u, float v, int, int) { return std::fabs(u) < 0.36f || std::fabs(v) < 0.36f; });
}
Mask Ring(int w, int h) {
    return Sample(w, h, [w, h](float, float, int x, int y) {
        const int t = (w >= 7 && h >= 7) ? 2 : 1;
        // A side under 5 fills the whole box, and Designs then rejects the result as a plain
        // rectangle.
        return x < t || y < t || x >= w - t || y >= h - t || (w < 5 || h < 5);
    });
}
Mask Diamond(int w, int h) {
    return Sample(w, h, [](float u, float v, int, int) { return std::fabs(u) + std::fabs(v) <= 1.05f; });
}
Mask Disc(int w, int h) {
    return Sample(w, h, [](float u, float v, int, int) { return u * u + v * v <= 1.1f; });
}
Mask House(int w, int h) {
    return Sample(w, h, [w, h](float u, float, int, int y) {
        const int roof = std::max(2, h * 2 / 5);
        if (y < h - roof) return true;
        const float up = static_cast<float>(y - (h - roof) + 1) / (roof + 1);  // 0..1 toward the top
        return std::fabs(u) <= 1.0f - up + 0.5f / w;
    });
}
Mask Pyramid(int w, int h) {
    return Sample(w, h, [w, h](float u, float, int, int y) {
        // 0 on the bottom row, so the base spans the full width; the 0.6/w below widens each row a
        // little so that the top is not lost.
        const float up = static_cast<float>(y) / h;
        return std::fabs(u) <= 1.0f - up + 0.6f / w;
    });
}
Mask Octagon(int w, int h) {
    return Sample(w, h, [](float u, float v, int, int) { return std::fabs(u) + std::fabs(v) <= 1.45f; });
}
Mask Hourglass(int w, int h) {
    // The waist at v = 0 must keep the middle column, or the middle two at an even width, whose
    // centres lie 1/w from the axis. 1.5/w covers both, so the halves stay joined.
    return Sample(w, h, [w](float u, float v, int, int) { return std::fabs(u) <= std::fabs(v) + 1.5f / w; });
}

struct Drawn {
    const char* name;
    std::vector<const char*> rows;
};

// Letters and pictures drawn by hand, at one size each.
const std::vector<Drawn>& Drawings() {
    // '#' is ground and the rows run from the top. Designs takes the width from the first row and
    // reads that many characters from each, so the rows of a drawing must be equally long. It does
    // not run Usable on them.
    static const std::vector<Drawn> d = {
        {"letter T", {"######", "######", "..##..", "..##..", "..##..", "..##.."}},
        {"letter L", {"##...", "##...", "##...", "##...", "#####", "#####"}},
        {"letter U", {"##..##", "##..##", "##..##", "##..##", "######", ".####."}},
        {"letter H", {"##..##", "##..##", "######", "######", "##..##", "##..##"}},
        {"letter C", {".#####", "######", "##....", "##....", "######", ".#####"}},
        {"letter E", {"#####", "##...", "##...", "####.", "##...", "##...", "#####"}},
        {"letter P", {"####.", "##.##", "##.##", "####.", "##...", "##...", "##..."}},
        {"letter A", {".####.", "##..##", "##..##", "######", "######", "##..##", "##..##"}},
        {"letter Y", {"##..##", "##..##", ".####.", "..##..", "..##..", "..##.."}},
        {"letter S", {".####", "##...", "##...", ".###.", "...##", "...##", "####."}},
        {"letter F", {"######", "######", "##....", "####..", "####..", "##....", "##...."}},
        {"letter J", {"...###", "....##", "....##", "....##", "##..##", "######", ".####."}},
        {"cup", {"##...##", "##...##", "#######", "#######", ".#####.", "..###.."}},
        {"tree", {"...#...", "..###..", ".#####.", "..###..", ".#####.", "#######", "...#...", "..###.."}},
        {"fish", {"..####...", ".######.#", "#########", ".######.#", "..####..."}},
        {"crown", {"#..#..#", "##.#.##", "#######", "#######", "#######"}},
        {"boat", {"....#....", "...##....", "..###....", ".####....", "#########", ".#######.", "..#####.."}},
        {"key", {".###.....", "##.######", "##.######", ".###..#.#"}},
        {"bone", {"##.....##", "#########", ".#######.", "#########", "##.....##"}},
        {"star", {"...#...", "..###..", "#######", ".#####.", ".##.##.", "##...##"}},
        {"duck", {".##....", "###....", ".##....", ".######", "#######", ".#####."}},
        {"cat", {"#....#", "##..##", "######", "#.##.#", "######", ".####."}},
    };
    return d;
}

struct FamilyEntry {
    const char* name;
    Family draw;
    float aspect;    // natural width / height
    int minW, minH;  // below this the design no longer reads as itself
};

const std::vector<FamilyEntry>& Families() {
    // The order matters: designs used equally often keep it through GenerateLevel's stable sort,
    // so moving an entry can change the generated levels.
    static const std::vector<FamilyEntry> f = {
        {"heart", Heart, 1.15f, 5, 4},    {"arrow", ArrowRight, 1.5f, 5, 3},
        {"stairs", Stairs, 1.0f, 3, 3},   {"cross", Cross, 1.0f, 3, 3},
        {"ring", Ring, 1.2f, 4, 4},       {"diamond", Diamond, 1.0f, 5, 5},
        {"house", House, 0.9f, 3, 4},     {"up arrow", ArrowUp, 0.75f, 3, 5},
        {"disc", Disc, 1.0f, 5, 5},       {"pyramid", Pyramid, 1.6f, 5, 3},
        {"octagon", Octagon, 1.1f, 5, 4}, {"hourglass", Hourglass, 0.8f, 5, 5},
        {"block", Rectangle, 1.3f, 2, 2},
    };
    return f;
}

bool Usable(const Mask& m, int w, int h) {
    return Connected(m, w, h) && Tight(m, w, h);
}

}  // namespace

int TargetPieces(int n) {
    if (n <= 1) return 2;
    if (n == 2) return 3;
    // t runs from 0 at level 3 to 1 at the last level, and the power of 0.8 makes the count climb
    // faster early on. Level 3 gets 3 pieces; at t = 1 the floor drops the 0.99 and the count is
    // exactly kMaxShapes.
    const double t = static_cast<double>(n - 3) / (kLevelCount - 3);
    return std::min(kMaxShapes, 3 + static_cast<int>(std::floor((kMaxShapes - 3 + 0.99) * std::pow(t, 0.8))));
}

// Gives each computed design its best size for the wanted area, then adds the drawings whose fixed
// area is close enough. The list may be empty.
std::vector<Silhouette> Designs(int area) {
    std::vector<Silhouette> out;
    for (const FamilyEntry& f : Families()) {
        Silhouette best;
        int bestScore = 1 << 30;
        for (int h = f.minH; h <= kMaxH; ++h)
            for (int w = f.minW; w <= kMaxW; ++w) {
                Mask m = f.draw(w, h);
                if (!Usable(m, w, h)) continue;
                // At small sizes a design can fill its whole box and look like a rectangle; only
                // the real rectangle may do that.
                if (f.draw != Rectangle && Area(m) == w * h) continue;
                // The logarithm treats twice too wide and twice too narrow as equal misses.
                const float aspectMiss = std::fabs(std::log((static_cast<float>(w) / h) / f.aspect));
                // Area comes first: a cell too many or too few costs 10, while a shape twice too
                // wide costs only 5 (8 * 0.69, cut to a whole number).
                const int score = std::abs(Area(m) - area) * 10 + static_cast<int>(aspectMiss * 8);
                // Strictly less, so on a tie the size found first stays, the one with the lower
                // height.
                if (score < bestScore) {
                    bestScore = score;
                    best = {f.name, w, h, m};
                }
            }
        // Allows a sixth of the area but at least 2 cells: 5 for an area of 30, 2 for an area of
        // 9.
        if (!best.cells.empty() && std::abs(Area(best.cells) - area) <= std::max(2, area / 6))
            out.push_back(best);
    }
    for (const Drawn& d : Drawings()) {
        Silhouette s{
            d.name, static_cast<int>(std::string(d.rows[0]).size()), static_cast<int>(d.rows.size()), {}};
        for (const char* r : d.rows)
            for (int x = 0; x < s.w; ++x) s.cells.push_back(r[x] == '#' ? 1 : 0);
        if (std::abs(Area(s.cells) - area) <= std::max(2, area / 6)) out.push_back(s);
    }
    return out;
}

namespace {

// Cuts the free cells into pieces of the given sizes, growing each from the free cell with the
// fewest free neighbours. Empty when a piece cannot reach its size.
std::vector<std::vector<int>> Cut(const Mask& free, int w, int h, std::vector<int> sizes, Rng& rng) {
    // The piece number that holds each cell, or -1 while nobody does.
    std::vector<int> owner(free.size(), -1);
    auto open = [&](int i) { return free[i] && owner[i] < 0; };
    auto neighbours = [&](int i, std::vector<int>& out) {
        out.clear();
        const int x = i % w, y = i / w;
        if (x > 0) out.push_back(i - 1);
        if (x < w - 1) out.push_back(i + 1);
        if (y > 0) out.push_back(i - w);
        if (y < h - 1) out.push_back(i + w);
    };
    std::vector<std::vector<int>> pieces;
    std::vector<int> nb, frontier;
    for (size_t p = 0; p < sizes.size(); ++p) {
        // Starts in the tightest spot, because a cell with few free neighbours is the one most
        // easily cut off by later pieces. On a tie the lowest index wins.
        int start = -1, fewest = 99;
        for (size_t i = 0; i < free.size(); ++i) {
            if (!open(static_cast<int>(i))) continue;
            neighbours(static_cast<int>(i), nb);
            const int n = static_cast<int>(std::count_if(nb.begin(), nb.end(), open));
            if (n < fewest) {
                fewest = n;
                start = static_cast<int>(i);
            }
        }
        // The free cells ran out before the pieces did.
        if (start < 0) return {};
        std::vector<int> piece{start};
        owner[start] = static_cast<int>(p);
        while (static_cast<int>(piece.size()) < sizes[p]) {
            frontier.clear();
            for (int c : piece) {
                neighbours(c, nb);
                for (int n : nb)
                    if (open(n) && std::find(frontier.begin(), frontier.end(), n) == frontier.end())
                        frontier.push_back(n);
            }
            // The piece is walled in before it has its size. The whole cut is dropped, and the
            // caller tries again with new draws.
            if (frontier.empty()) return {};
            // Sorted so that the draw depends on which cells border the piece and not on the order
            // they were found in.
            std::sort(frontier.begin(), frontier.end());
            const int pick = frontier[rng.Below(static_cast<int>(frontier.size()))];
            owner[pick] = static_cast<int>(p);
            piece.push_back(pick);
        }
        pieces.push_back(piece);
    }
    // GenerateLevel passes sizes that add up to the free cells, so this can only fail for a caller
    // whose sizes add up to less.
    for (size_t i = 0; i < free.size(); ++i)
        if (open(static_cast<int>(i))) return {};
    return pieces;
}

// Piece sizes 2..6 summing to `area`, `count` of them, spread around the mean.
std::vector<int> Sizes(int area, int count, Rng& rng) {
    // Each piece starts with 2 cells and the rest are dealt out one by one at random. An area of
    // 14 for 4 pieces leaves 6 to deal.
    std::vector<int> s(count, 2);
    int left = area - 2 * count;
    // Needs area <= 6 * count; with more, all pieces would reach 6 and the loop would never end.
    // The clamp in GenerateLevel keeps to this.
    while (left > 0) {
        const int i = rng.Below(count);
        if (s[i] < 6) {
            ++s[i];
            --left;
        }
    }
    return s;
}

// Refuses a set in which one form occurs more than twice (three times from 9 pieces on), or in
// which more than a fifth of the pieces, with at least one allowed, have two cells. Forms are
// compared as cell lists, so the caller must pass them through Canonical first.
bool TooRepetitive(const std::vector<std::vector<ShapeTileData>>& forms) {
    std::map<std::vector<ShapeTileData>, int> seen;
    int dominoes = 0, most = 0;
    for (const auto& f : forms) {
        most = std::max(most, ++seen[f]);
        dominoes += f.size() == 2 ? 1 : 0;
    }
    const int allowed = forms.size() >= 9 ? 3 : 2;
    return most > allowed || dominoes > std::max(1, static_cast<int>(forms.size()) / 5);
}

}  // namespace

// The same seed, number and usage counts give the same level. If no attempt succeeds, the result
// is a default GeneratedLevel.
GeneratedLevel GenerateLevel(uint64_t seed, int n, const std::map<std::string, int>& used) {
    // Mixes the level number into the seed, so each level has its own series of draws and does not
    // depend on how many its neighbours used.
    Rng rng{seed ^ (static_cast<uint64_t>(n) * 0xD1B54A32D192ED03ull)};
    const int pieces = TargetPieces(n);
    // Mean cells per piece, from 3.2 at level 1 to 4.5 at the last level.
    const float mean = 3.2f + 1.3f * static_cast<float>(n - 1) / (kLevelCount - 1);
    // None before level 6, then one more every 45 levels: 1 from level 6, 2 from 51, 3 from 96 and
    // 4 from 141 on.
    const int blocks = n < 6 ? 0 : std::min(4, 1 + (n - 6) / 45);
    // Level 1 has 2 pieces of 3.2 cells, 6.4 in all, rounded to 6.
    const int freeArea = static_cast<int>(std::lround(pieces * mean));

    // Blocks stand on ground cells, so the outline must have room for them on top of the free
    // area.
    std::vector<Silhouette> designs = Designs(freeArea + blocks);
    if (n <= 2)
        designs.erase(
            std::remove_if(designs.begin(), designs.end(),
                           [](const Silhouette& s) { return s.name != "block" && s.name != "stairs"; }),
            designs.end());
    GeneratedLevel best;
    bool have = false;
    // The designs used least so far first, so the range shows all of them.
    std::stable_sort(designs.begin(), designs.end(), [&](const Silhouette& a, const Silhouette& b) {
        auto count = [&](const Silhouette& s) {
            auto it = used.find(s.name);
            return it == used.end() ? 0 : it->second;
        };
        return count(a) < count(b);
    });
    int designsTried = 0;
    for (size_t k = 0; k < designs.size() && designsTried < 2; ++k) {
        const Silhouette& d = designs[k];
        const bool hadBefore = have;
        // Changes every three levels: 3 to 5 are mirrored, 6 to 8 are not.
        const bool mirror = (n / 3) % 2 == 1;
        Mask ground = d.cells;
        if (mirror)
            for (int y = 0; y < d.h; ++y)
                std::reverse(ground.begin() + y * d.w, ground.begin() + (y + 1) * d.w);
        const int area = Area(ground);
        // All 40 attempts run even after a success, since a later cut may be a better puzzle.
        for (int attempt = 0; attempt < 40; ++attempt) {
            // Blocks on inner cells, mirrored when the design is.
            Mask block(ground.size(), 0);
            std::vector<int> inner;
            // The loops leave out the outer rows and columns, so the four neighbours looked up
            // below always exist. A block may only stand where all four are ground, which keeps it
            // off the outline.
            for (int y = 1; y < d.h - 1; ++y)
                for (int x = 1; x < d.w - 1; ++x) {
                    const int i = y * d.w + x;
                    if (ground[i] && ground[i - 1] && ground[i + 1] && ground[i - d.w] && ground[i + d.w])
                        inner.push_back(i);
                }
            const bool sym = Symmetric(ground, d.w, d.h);
            int placed = 0;
            // The tries are limited because a draw may hit a cell that is already a block. Fewer
            // blocks than wanted is accepted, and `placed` carries the real number on.
            for (int tries = 0; placed < blocks && tries < 20 && !inner.empty(); ++tries) {
                const int i = inner[rng.Below(static_cast<int>(inner.size()))];
                // The same row with the column mirrored: at width 7, cell 9 (row 1, column 2) has
                // twin 11 (column 4).
                const int twin = (i / d.w) * d.w + (d.w - 1 - i % d.w);
                if (block[i]) continue;
                block[i] = 1;
                ++placed;
                // With an odd number of blocks the last one may stand without its twin.
                if (sym && twin != i && placed < blocks) {
                    block[twin] = 1;
                    ++placed;
                }
            }
            Mask free(ground.size(), 0);
            for (size_t i = 0; i < ground.size(); ++i) free[i] = ground[i] && !block[i];
            const int freeCells = area - placed;
            // Keeps the count where pieces of 2 to 6 cells can add up exactly: 20 free cells allow
            // 4 to 10 pieces. Sizes depends on this.
            int count = std::clamp(pieces, (freeCells + 5) / 6, freeCells / 2);
            if (count > kMaxShapes || count < 1) continue;
            auto cut = Cut(free, d.w, d.h, Sizes(freeCells, count, rng), rng);
            if (cut.empty()) continue;
            // Store order: shuffled, so the store does not read like the board.
            for (size_t i = cut.size(); i > 1; --i)
                std::swap(cut[i - 1], cut[rng.Below(static_cast<int>(i))]);
            JigsawLevel level;
            level.W = d.w;
            level.H = d.h;
            // The order is fixed: ground, blocks, then one layer per piece in store order. Readers
            // find piece s on layer s + 2.
            level.layers.push_back(ground);
            level.layers.push_back(block);
            std::vector<std::vector<ShapeTileData>> forms;
            for (size_t p = 0; p < cut.size(); ++p) {
                std::vector<int> layer(ground.size(), 0);
                // Piece p is written as p + 1, because 0 marks the cells it does not cover.
                for (int c : cut[p]) layer[c] = static_cast<int>(p) + 1;
                level.layers.push_back(layer);
                forms.push_back(Canonical(ReadShape(layer, d.h, d.w, static_cast<int>(p)).cells));
            }
            // These checks come before the solver, so a cut they reject costs no search.
            if (TooRepetitive(forms) || !ValidateLevel(level).empty()) continue;
            SolveResult r = Solve(level, 500);
            if (!r.solved) continue;
            // Fewer tilings win; on a tie, the longer search does. One tiling beats three, and of
            // two levels with one tiling, 900 nodes beat 200.
            const bool better = !have || r.tilings < best.solution.tilings ||
                                (r.tilings == best.solution.tilings && r.nodes > best.solution.nodes);
            if (better) {
                best = {level, d.name, r};
                have = true;
            }
        }
        // Designs that fail before the first success are not counted, so the search goes on down
        // the list. After a success just one more design gets its chance.
        if (have || hadBefore) ++designsTried;
    }
    return best;
}

std::vector<GeneratedLevel> GenerateLevels(uint64_t seed, int count,
                                           const std::function<void(int)>& progress) {
    std::vector<GeneratedLevel> out;
    std::map<std::string, int> used;
    std::set<std::string> puzzles;
    for (int n = 1; n <= count; ++n) {
        // A puzzle that an earlier level already is (a small board can come out the same) is made
        // again from the next seed.
        GeneratedLevel level = GenerateLevel(seed, n, used);
        // insert both tests for a repeat and records a new puzzle, so a remade level is registered
        // by the same condition. After 63 remakes the last one is kept even if it repeats an
        // earlier level.
        for (uint64_t retry = 1; !puzzles.insert(CanonicalPuzzle(level.level)).second && retry < 64; ++retry)
            level = GenerateLevel(seed + retry * 0x9E3779B97F4A7C15ull, n, used);
        out.push_back(std::move(level));
        // Reads the name from the stored copy, because `level` has been moved from. Counting only
        // after the retries means discarded levels do not add to an outline's use.
        ++used[out.back().silhouette];
        if (progress) progress(n);
    }
    return out;
}

}  // namespace Velmora::Jigsaw
