#include "games/onestroke/rules/OneStrokeTools.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <vector>

#include "games/onestroke/rules/OneStroke_Generator.h"
#include "games/onestroke/rules/OneStroke_Hint.h"
#include "games/onestroke/rules/OneStroke_LevelLoader.h"
#include "games/onestroke/rules/OneStroke_Solver.h"
#include "platform/progress.h"

namespace Velmora::OneStroke {
namespace {

struct Range {
    int lo = 1 << 30, hi = 0;
    long total = 0;
    void Add(int v) { lo = std::min(lo, v), hi = std::max(hi, v), total += v; }
};

struct HundredStats {
    int levels = 0;
    Range vertices, edges, repeats, oneWay, starts;
    int crossingFree = 0;
};

std::string RangeText(const Range& r, int n) {
    return std::to_string(r.lo) + ".." + std::to_string(r.hi) + " (mean " +
           std::to_string(n ? r.total / n : 0) + ")";
}

}  // namespace

int VerifyLevels(const std::string& assetsDir, std::ostream& out) {
    std::vector<HundredStats> hundreds((kShippedLevelCount + 99) / 100);
    int failures = 0, firstRepeat = 0, firstOneWay = 0;
    std::map<std::string, int> puzzles;  // PuzzleKey -> the first level that is that puzzle
    ProgressLine progress("verifying onestroke", kShippedLevelCount);
    for (int number = 1; number <= kShippedLevelCount; ++number) {
        progress.Update(number - 1);
        auto fail = [&](const std::string& reason) {
            out << "onestroke level " << number << ": " << reason << "\n";
            ++failures;
        };
        const LevelLoadResult loaded = LoadLevelFile(LevelFilePath(assetsDir, number));
        if (!loaded.ok()) {
            fail(loaded.error);
            continue;
        }
        const OneStroke_Level& level = *loaded.level;
        if (std::string g = CheckGeometry(level); !g.empty()) {
            fail(g);
            continue;
        }
        if (auto [at, fresh] = puzzles.emplace(PuzzleKey(level), number); !fresh) {
            fail("the same puzzle as level " + std::to_string(at->second));
            continue;
        }
        const SolveResult solution = OneStroke_Solver(level).Solve();
        if (!solution.solved) {
            fail(solution.error);
            continue;
        }
        if (std::string h = CheckHintPath(level); !h.empty()) {
            fail("hint: " + h);
            continue;
        }
        std::set<std::pair<std::string, std::string>> repeated, locked;
        for (const Edge& e : level.edges) {
            if (e.repeat > 1) repeated.insert(std::minmax(e.start, e.end));
            if (e.locked) locked.insert(std::minmax(e.start, e.end));
        }
        if (!repeated.empty() && !firstRepeat) firstRepeat = number;
        if (!locked.empty() && !firstOneWay) firstOneWay = number;
        HundredStats& s = hundreds[size_t(number - 1) / 100];
        ++s.levels;
        s.vertices.Add(int(level.vertices.size()));
        s.edges.Add(int(level.edges.size()));
        s.repeats.Add(int(repeated.size()));
        s.oneWay.Add(int(locked.size()));
        s.starts.Add(int(solution.starts.size()));
        s.crossingFree += CountCrossings(level) == 0;
    }
    progress.Finish();
    if (firstRepeat != kLevelRepeat) {
        out << "onestroke: the first level with repeated edges is " << firstRepeat << ", not levelRepeat "
            << kLevelRepeat << "\n";
        ++failures;
    }
    if (firstOneWay != kLevelDir) {
        out << "onestroke: the first level with one-way edges is " << firstOneWay << ", not levelDir "
            << kLevelDir << "\n";
        ++failures;
    }
    out << "onestroke: " << kShippedLevelCount - failures << "/" << kShippedLevelCount
        << " figures proven drawable in one stroke, all different, hint paths all valid"
        << (failures ? " except the above" : "") << "; levelRepeat " << kLevelRepeat << ", levelDir "
        << kLevelDir << "\n";
    for (size_t h = 0; h < hundreds.size(); ++h) {
        const HundredStats& s = hundreds[h];
        const int first = int(h) * 100 + 1, last = std::min(first + 99, kShippedLevelCount);
        out << "  levels " << first << "-" << last << ": vertices " << RangeText(s.vertices, s.levels)
            << ", edges " << RangeText(s.edges, s.levels) << ", repeated pairs "
            << RangeText(s.repeats, s.levels) << ", one-way pairs " << RangeText(s.oneWay, s.levels)
            << ", starting vertices " << RangeText(s.starts, s.levels) << ", " << s.crossingFree
            << " without crossings\n";
    }
    return failures == 0 ? 0 : 1;
}

int SolveLevel(const std::string& assetsDir, int level, std::ostream& out) {
    const LevelLoadResult loaded = LoadLevelFile(LevelFilePath(assetsDir, level));
    if (!loaded.ok()) {
        out << "onestroke level " << level << ": " << loaded.error << "\n";
        return 1;
    }
    const SolveResult solution = OneStroke_Solver(*loaded.level).Solve();
    if (!solution.solved) {
        out << "onestroke level " << level << ": " << solution.error << "\n";
        return 1;
    }
    out << "onestroke level " << level << ": a stroke of " << solution.path.size() - 1 << " steps; "
        << solution.starts.size() << " starting vertices:";
    for (const std::string& s : solution.starts) out << " " << s;
    out << "\n";
    for (const std::string& v : solution.path) out << v << "\n";
    return 0;
}

int BenchSolve(const std::string& assetsDir, std::ostream& out) {
    std::vector<OneStroke_Level> levels;
    for (int number = 1; number <= kShippedLevelCount; ++number) {
        const LevelLoadResult loaded = LoadLevelFile(LevelFilePath(assetsDir, number));
        if (!loaded.ok()) {
            out << "onestroke level " << number << ": " << loaded.error << "\n";
            return 1;
        }
        levels.push_back(*loaded.level);
    }
    const auto start = std::chrono::steady_clock::now();
    size_t steps = 0;
    for (const OneStroke_Level& level : levels) steps += OneStroke_Solver(level).Solve().path.size();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    out << "onestroke solve: " << ms << " ms for " << levels.size() << " levels ("
        << ms / double(levels.size()) << " ms a level, " << steps << " stroke vertices)\n";
    return 0;
}

}  // namespace Velmora::OneStroke
