/*
 * Describes the shipped levels to the kit's level tools as a set of callbacks: load, start, list
 * moves, apply, test for a win, solve and compare. ShippedRules fills them from the level file
 * reader, the play model and the solver. Checking a level also adds its figures to a table of
 * bands, which the summary prints later, so the summary is only meaningful after the checks.
 */
#include "games/jigsaw/rules/JigsawTools.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "games/jigsaw/rules/Jigsaw_LevelFile.h"
#include "games/jigsaw/rules/Jigsaw_Solver.h"

namespace Velmora::Jigsaw {
namespace {

// Measures of the good levels, per 20.
struct Band {
    // The minimums start high and the maximums at zero, so the first level counted replaces them.
    int levels = 0, minPieces = 99, maxPieces = 0, minCells = 999, maxCells = 0, unique = 0;
    long maxTilings = 0, nodes = 0;
};

std::string BandsNote(const std::vector<Band>& bands) {
    std::string note = "per 20 levels pieces / cells / most tilings / mean search nodes:";
    for (size_t i = 0; i < bands.size(); ++i) {
        const Band& b = bands[i];
        // Skips bands without a counted level, which also keeps the mean below from dividing by
        // zero.
        if (b.levels == 0) continue;
        char part[96];
        // Band 0 is printed as 1-20, band 1 as 21-40.
        std::snprintf(part, sizeof part, " %zu-%zu %d-%d/%d-%d/%ld/%ld", i * 20 + 1, i * 20 + 20, b.minPieces,
                      b.maxPieces, b.minCells, b.maxCells, b.maxTilings, b.nodes / b.levels);
        note += part;
        if (i + 1 < bands.size()) note += ",";
    }
    return note;
}

// Every placement of a shape still in the store on squares that take it.
std::vector<Placement> Moves(const JigsawPlay& play) {
    std::vector<Placement> out;
    // A won game offers no moves, so random play stops there.
    if (play.won) return out;
    for (size_t s = 0; s < play.shapes.size(); ++s) {
        if (play.shapes[s].Fits() || play.shapes[s].isFixedShape) continue;
        for (int y = 0; y < play.H; ++y)
            for (int x = 0; x < play.W; ++x) {
                bool fits = true;
                for (const ShapeTileData& c : play.models[s].cells) {
                    // SquareAt gives a negative number for a cell off the board; testing it first
                    // keeps it from being used as an index.
                    const int q = play.SquareAt(x + c.X, y + c.Y);
                    fits =
                        fits && q >= 0 && play.squares[static_cast<size_t>(q)].FreeFor(static_cast<int>(s));
                }
                if (fits) out.push_back({static_cast<int>(s), {x, y}});
            }
    }
    return out;
}

}  // namespace

JigsawRules ShippedRules(const std::string& assetsDir) {
    JigsawRules r;
    r.game = "jigsaw";
    r.levelCount = kLevelCount;
    // Captures the directory by value, because the callback outlives the caller's string.
    r.load = [assetsDir](int n) {
        LevelLoadResult loaded = LoadLevelFile(LevelFilePath(assetsDir, n), LevelResourceName(n));
        return Kit::Loaded<JigsawLevel>{std::move(loaded.level), loaded.error};
    };
    r.start = [](const JigsawLevel& level) { return JigsawPlay(level); };
    r.moves = Moves;
    r.apply = [](JigsawPlay& play, const Placement& m) {
        // The range test comes first, since the shape number is used as an index right after it. A
        // shape that already fits is refused.
        if (m.shape < 0 || m.shape >= static_cast<int>(play.shapes.size()) || play.shapes[m.shape].Fits())
            return false;
        return play.Place(m.shape, m.anchor);
    };
    // A win raised twice counts as a failure, so this checks the win event as well as the final
    // position.
    r.won = [](const JigsawPlay& play) { return play.won && play.winsRaised == 1; };
    r.solve = [](const JigsawLevel& level) {
        const SolveResult s = Solve(level);
        Kit::Solved<Placement> out;
        out.solved = s.solved;
        out.optimal = s.solved;  // every tiling takes one drop per shape
        out.states = s.nodes;
        if (!s.solved) out.error = "the solver finds no tiling";
        for (size_t i = 0; i < s.anchors.size(); ++i)
            out.moves.push_back({static_cast<int>(i), s.anchors[i]});
        return out;
    };
    r.canonical = CanonicalPuzzle;
    r.describe = [](const JigsawPlay&, const Placement& m) {
        return "shape " + std::to_string(m.shape) + " at " + std::to_string(m.anchor.x) + "," +
               std::to_string(m.anchor.y);
    };
    // Rounds up, so 45 levels would get 3 bands. Both callbacks below share the table:
    // checkSolution fills it and summaryNote reads it.
    auto bands = std::make_shared<std::vector<Band>>((kLevelCount + 19) / 20);
    // The file's own solution (where the hint and the hand put each shape) must win as well.
    r.checkSolution = [bands, rules = r](int n, const JigsawLevel& level,
                                         const Kit::Solved<Placement>& solved) {
        std::vector<Placement> own;
        for (int s = 0; s < level.ShapeCount(); ++s) {
            // Layers 0 and 1 hold ground and blocks, so shape s is on layer s + 2. The low corner
            // of its bounding box is the anchor.
            const ShapeModel m = ReadShape(level.layers[s + 2], level.H, level.W, s);
            own.push_back({s, {m.minX, m.minY}});
        }
        // `rules` is a copy of r taken when this callback was assigned, so the callbacks needed to
        // play a level must be set above that point.
        if (std::string why = Kit::PlayOut(rules, level, own); !why.empty())
            return "its own solution: " + why;
        // Levels count from 1: level 20 falls in band 0 and level 21 in band 1.
        Band& b = (*bands)[static_cast<size_t>(std::clamp(n - 1, 0, kLevelCount - 1) / 20)];
        // Solves again because the kit's result carries the node count but not the number of
        // tilings.
        const long tilings = Solve(level).tilings;
        ++b.levels;
        b.minPieces = std::min(b.minPieces, level.ShapeCount());
        b.maxPieces = std::max(b.maxPieces, level.ShapeCount());
        b.minCells = std::min(b.minCells, level.FreeCount());
        b.maxCells = std::max(b.maxCells, level.FreeCount());
        b.unique += tilings == 1;
        b.maxTilings = std::max(b.maxTilings, tilings);
        b.nodes += solved.states;
        return std::string{};
    };
    r.summaryNote = [bands] {
        int unique = 0, levels = 0;
        for (const Band& b : *bands) {
            unique += b.unique;
            levels += b.levels;
        }
        return std::to_string(unique) + " of " + std::to_string(levels) + " with one tiling; " +
               BandsNote(*bands);
    };
    return r;
}

}  // namespace Velmora::Jigsaw
