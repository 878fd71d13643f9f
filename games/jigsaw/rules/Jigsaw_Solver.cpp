/*
 * Solve turns a level into a grid of free cells and a list of shapes, then Search::Run covers that
 * grid by backtracking. Each call of Run finds the next open cell, puts a fitting unused shape on
 * it, calls itself for the rest and takes the shape off again. The grid, the used flags and the
 * anchors are shared by all depths of the recursion, so each step must undo exactly what it did.
 * Counts and the first tiling gather in the result, which Solve returns.
 */
#include "games/jigsaw/rules/Jigsaw_Solver.h"

#include <algorithm>

#include "games/jigsaw/rules/Jigsaw_Shape.h"

namespace Velmora::Jigsaw {
namespace {

struct Search {
    int W = 0, H = 0;
    std::vector<char> open;  // free cell not yet covered
    std::vector<ShapeModel> shapes;
    std::vector<int> firstOfKind;  // index of the first shape that looks the same
    std::vector<Cell> lead;        // each shape's first cell (lowest row, then leftmost)
    std::vector<char> used;
    std::vector<Cell> anchor;
    long limit = 0;
    SolveResult result;

    bool Open(int x, int y) const {
        return x >= 0 && y >= 0 && x < W && y < H && open[static_cast<size_t>(y) * W + x];
    }
    // Writes without a bounds check, so each cell must have passed Open() for this anchor first.
    void Mark(const ShapeModel& s, Cell a, char value) {
        for (const ShapeTileData& c : s.cells) open[static_cast<size_t>(a.y + c.Y) * W + a.x + c.X] = value;
    }

    void Run(int from) {
        if (result.tilings >= limit) return;
        // Every cell before `from` is already covered or was never free, so the scan need not
        // start at 0.
        int cell = from;
        const int total = W * H;
        while (cell < total && !open[cell]) ++cell;
        if (cell >= total) {
            if (++result.tilings == 1) result.anchors = anchor;
            result.solved = true;
            result.countCapped = result.tilings >= limit;
            return;
        }
        const int x = cell % W, y = cell / W;
        for (size_t i = 0; i < shapes.size(); ++i) {
            if (used[i]) continue;
            // Of equal unused shapes only the first one is tried here.
            bool earlierFree = false;
            // With shapes 0 and 2 alike, 2 is skipped while 0 is unused; otherwise swapping them
            // would count one tiling twice.
            for (size_t j = firstOfKind[i]; j < i; ++j)
                if (!used[j] && firstOfKind[j] == firstOfKind[i]) earlierFree = true;
            if (earlierFree) continue;
            // Puts the lead cell on the open cell: lead (1,0) and cell (4,2) give anchor (3,2).
            // Trying other cells of the shape is needless, as its lead would then fall on an
            // earlier cell, which is already taken.
            const Cell a{x - lead[i].x, y - lead[i].y};
            bool fits = true;
            for (const ShapeTileData& c : shapes[i].cells)
                if (!Open(a.x + c.X, a.y + c.Y)) {
                    fits = false;
                    break;
                }
            if (!fits) continue;
            ++result.nodes;
            used[i] = 1;
            anchor[i] = a;
            Mark(shapes[i], a, 0);
            Run(cell + 1);
            Mark(shapes[i], a, 1);
            used[i] = 0;
            if (result.tilings >= limit) return;
        }
    }
};

}  // namespace

SolveResult Solve(const JigsawLevel& level, long tilingLimit) {
    Search s;
    s.W = level.W;
    s.H = level.H;
    // A limit of 0 would make Run return before its first placement.
    s.limit = std::max(1L, tilingLimit);
    s.open.assign(static_cast<size_t>(s.W) * s.H, 0);
    int freeCells = 0;
    for (int y = 0; y < s.H; ++y)
        for (int x = 0; x < s.W; ++x)
            if (level.Free(x, y)) {
                s.open[static_cast<size_t>(y) * s.W + x] = 1;
                ++freeCells;
            }
    int area = 0;
    for (int i = 0; i < level.ShapeCount(); ++i) {
        s.shapes.push_back(ReadShape(level.layers[i + 2], level.H, level.W, i));
        area += static_cast<int>(s.shapes.back().cells.size());
    }
    // Run ends when the cells are covered and doesn't look for leftover shapes; equal areas
    // guarantee that none remain.
    if (area != freeCells || s.shapes.empty()) return s.result;
    for (size_t i = 0; i < s.shapes.size(); ++i) {
        const auto form = Canonical(s.shapes[i].cells);
        int first = static_cast<int>(i);
        for (size_t j = 0; j < i; ++j)
            if (Canonical(s.shapes[j].cells) == form) {
                first = static_cast<int>(j);
                break;
            }
        // Shapes that look like A, B, A get 0, 1, 0.
        s.firstOfKind.push_back(first);
        Cell lead{999, 999};
        for (const ShapeTileData& c : s.shapes[i].cells)
            if (c.Y < lead.y || (c.Y == lead.y && c.X < lead.x)) lead = {c.X, c.Y};
        s.lead.push_back(lead);
    }
    s.used.assign(s.shapes.size(), 0);
    s.anchor.assign(s.shapes.size(), Cell{});
    s.Run(0);
    return s.result;
}

}  // namespace Velmora::Jigsaw
