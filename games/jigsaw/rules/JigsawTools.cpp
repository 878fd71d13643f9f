#include "games/jigsaw/rules/JigsawTools.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "games/jigsaw/rules/Jigsaw_LevelFile.h"
#include "games/jigsaw/rules/Jigsaw_Play.h"
#include "games/jigsaw/rules/Jigsaw_Solver.h"
#include "platform/progress.h"

namespace Velmora::Jigsaw {
namespace {

// Plays the shapes onto the given anchors through the play rules; empty when that wins.
std::string Replay(const JigsawLevel& level, const std::vector<Cell>& anchors) {
    JigsawPlay play(level);
    for (size_t s = 0; s < anchors.size(); ++s)
        if (!play.Place(static_cast<int>(s), anchors[s]))
            return "shape " + std::to_string(s) + " does not fit at (" + std::to_string(anchors[s].x) + ", " +
                   std::to_string(anchors[s].y) + ")";
    if (!play.won || play.winsRaised != 1) return "the placed shapes do not win";
    return {};
}

struct Band {
    int levels = 0, minPieces = 99, maxPieces = 0, minCells = 999, maxCells = 0, unique = 0;
    long maxTilings = 0, nodes = 0, maxNodes = 0;
};

}  // namespace

int VerifyLevels(const std::string& assetsDir, std::ostream& out) {
    std::vector<Band> bands((kLevelCount + 19) / 20);
    int failures = 0;
    ProgressLine progress("verifying jigsaw", kLevelCount);
    for (int n = 1; n <= kLevelCount; ++n) {
        progress.Update(n - 1);
        auto fail = [&](const std::string& why) {
            out << "jigsaw level " << n << ": " << why << "\n";
            ++failures;
        };
        const LevelLoadResult r = LoadLevelFile(LevelFilePath(assetsDir, n), LevelResourceName(n));
        if (!r.ok()) {
            fail(r.error);
            continue;
        }
        const JigsawLevel& level = *r.level;
        std::vector<Cell> own;
        for (int s = 0; s < level.ShapeCount(); ++s) {
            const ShapeModel m = ReadShape(level.layers[s + 2], level.H, level.W, s);
            own.push_back({m.minX, m.minY});
        }
        if (std::string why = Replay(level, own); !why.empty()) {
            fail("its own solution: " + why);
            continue;
        }
        const SolveResult solved = Solve(level);
        if (!solved.solved) {
            fail("the solver finds no tiling");
            continue;
        }
        if (std::string why = Replay(level, solved.anchors); !why.empty()) {
            fail("the solver's tiling: " + why);
            continue;
        }
        Band& b = bands[(n - 1) / 20];
        ++b.levels;
        b.minPieces = std::min(b.minPieces, level.ShapeCount());
        b.maxPieces = std::max(b.maxPieces, level.ShapeCount());
        b.minCells = std::min(b.minCells, level.FreeCount());
        b.maxCells = std::max(b.maxCells, level.FreeCount());
        b.unique += solved.tilings == 1 ? 1 : 0;
        b.maxTilings = std::max(b.maxTilings, solved.tilings);
        b.nodes += solved.nodes;
        b.maxNodes = std::max(b.maxNodes, solved.nodes);
    }
    progress.Finish();
    int good = 0;
    for (size_t i = 0; i < bands.size(); ++i) {
        const Band& b = bands[i];
        good += b.levels;
        if (b.levels == 0) continue;
        char line[200];
        std::snprintf(line, sizeof line,
                      "  levels %3zu-%3zu: pieces %2d-%2d, cells %2d-%2d, tilings max %ld (%d of %d unique), "
                      "search nodes mean %ld max %ld\n",
                      i * 20 + 1, std::min<size_t>(i * 20 + 20, kLevelCount), b.minPieces, b.maxPieces,
                      b.minCells, b.maxCells, b.maxTilings, b.unique, b.levels, b.nodes / b.levels,
                      b.maxNodes);
        out << line;
    }
    out << "jigsaw: " << good << "/" << kLevelCount << " levels tile their free ground exactly"
        << (failures ? ", " + std::to_string(failures) + " failed" : std::string()) << "\n";
    return failures == 0 ? 0 : 1;
}

int SolveLevel(const std::string& assetsDir, int n, std::ostream& out) {
    const LevelLoadResult r = LoadLevelFile(LevelFilePath(assetsDir, n), LevelResourceName(n));
    if (!r.ok()) {
        out << r.error << "\n";
        return 1;
    }
    const SolveResult s = Solve(*r.level);
    if (!s.solved) {
        out << "jigsaw level " << n << ": no tiling\n";
        return 1;
    }
    out << "jigsaw level " << n << ": " << r.level->ShapeCount() << " shapes on " << r.level->FreeCount()
        << " squares, " << s.tilings << (s.countCapped ? "+" : "") << " tilings, " << s.nodes
        << " search nodes\n";
    for (size_t i = 0; i < s.anchors.size(); ++i)
        out << "shape " << i << ": " << s.anchors[i].x << "," << s.anchors[i].y << "\n";
    return 0;
}

int BenchSolve(const std::string& assetsDir, std::ostream& out) {
    std::vector<JigsawLevel> levels;
    for (int n = 1; n <= kLevelCount; ++n) {
        const LevelLoadResult r = LoadLevelFile(LevelFilePath(assetsDir, n), LevelResourceName(n));
        if (r.ok()) levels.push_back(*r.level);
    }
    const auto start = std::chrono::steady_clock::now();
    long nodes = 0;
    for (const JigsawLevel& l : levels) nodes += Solve(l).nodes;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    out << "jigsaw solve: " << levels.size() << " levels in " << ms << " ms (" << nodes << " search nodes, "
        << (levels.empty() ? 0 : ms / levels.size()) << " ms a level)\n";
    return levels.empty() ? 1 : 0;
}

}  // namespace Velmora::Jigsaw
