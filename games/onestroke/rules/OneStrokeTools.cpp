/*
 * Describes the game to the kit's level tools as a set of callbacks that load, check, play and
 * solve a level. Two pieces of state are shared between them: solve leaves its count of starting
 * vertices for checkSolution, which adds it to the figures that summaryNote prints. For each level
 * solve must therefore run before checkSolution, and summaryNote comes last.
 */
#include "games/onestroke/rules/OneStrokeTools.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "games/onestroke/rules/OneStroke_Generator.h"
#include "games/onestroke/rules/OneStroke_Hint.h"
#include "games/onestroke/rules/OneStroke_LevelLoader.h"
#include "games/onestroke/rules/OneStroke_Solver.h"

namespace Velmora::OneStroke {
namespace {

struct Range {
    // lo starts high so that the first value replaces it; hi starts at 0, which suits the counts
    // added here, as none is negative.
    int lo = 1 << 30, hi = 0;
    long total = 0;
    void Add(int v) { lo = std::min(lo, v), hi = std::max(hi, v), total += v; }
    // n is the number of values added, kept by the caller. Adding 3, 4 and 4 gives "3..4 (mean
    // 3)", as 11 / 3 drops the remainder; n = 0 prints zeros and avoids the division.
    std::string Text(int n) const {
        return std::to_string(n ? lo : 0) + ".." + std::to_string(hi) + " (mean " +
               std::to_string(n ? total / n : 0) + ")";
    }
};

// Measures of the good levels, per 100.
struct Hundred {
    // levels also serves as n for the ranges below, since each of them gets one value per level.
    int levels = 0, crossingFree = 0;
    Range vertices, edges, repeats, oneWay, starts;
};

std::pair<int, int> RepeatedAndOneWayPairs(const OneStroke_Level& level) {
    std::set<std::pair<std::string, std::string>> repeated, locked;
    for (const Edge& e : level.edges) {
        // minmax puts the two ends in a fixed order, so A-B and B-A land in the set as one pair.
        if (e.repeat > 1) repeated.insert(std::minmax(e.start, e.end));
        if (e.locked) locked.insert(std::minmax(e.start, e.end));
    }
    return {int(repeated.size()), int(locked.size())};
}

// The band openers sit where the tutorial popups open: nothing repeated before levelRepeat,
// nothing one-way before levelDir, and both openers bring their kind.
std::string CheckBands(int n, const OneStroke_Level& level) {
    // A level past both openers meets none of these conditions and passes whatever it holds.
    const auto [repeats, oneWay] = RepeatedAndOneWayPairs(level);
    if (n < kLevelRepeat && repeats)
        return "a repeated edge before levelRepeat " + std::to_string(kLevelRepeat);
    if (n == kLevelRepeat && !repeats) return "levelRepeat brings no repeated edge";
    if (n < kLevelDir && oneWay) return "a one-way edge before levelDir " + std::to_string(kLevelDir);
    if (n == kLevelDir && !oneWay) return "levelDir brings no one-way edge";
    return {};
}

}  // namespace

OneStrokeRules ShippedRules(const std::string& assetsDir) {
    OneStrokeRules r;
    r.game = "onestroke";
    r.levelCount = kShippedLevelCount;
    // assetsDir is captured by value because the rules outlive this call.
    r.load = [assetsDir](int n) {
        LevelLoadResult loaded = LoadLevelFile(LevelFilePath(assetsDir, n));
        return Kit::Loaded<OneStroke_Level>{std::move(loaded.level), loaded.error};
    };
    // The first failed check gives the message, and an empty string means the level passed.
    r.validate = [](int n, const OneStroke_Level& level) {
        if (std::string g = CheckGeometry(level); !g.empty()) return g;
        if (std::string h = CheckHintPath(level); !h.empty()) return "hint: " + h;
        return CheckBands(n, level);
    };
    r.start = [](const OneStroke_Level& level) { return OneStroke_Board::FromLevel(level); };
    r.moves = [](const OneStroke_Board& board) {
        std::vector<StrokeMove> out;
        // The set drops vertices shared by several edges and sorts the rest, so the same board
        // lists its moves in the same order.
        std::set<std::string> ids;
        for (const Edge& e : board.Edges()) {
            ids.insert(e.start);
            ids.insert(e.end);
        }
        // Before the stroke starts, each vertex on an edge is a possible start; afterwards only
        // those whose step from the head would be taken.
        for (const std::string& id : ids)
            if (!board.HasCurrent() || board.FindStep(board.Current(), id).kind == StepKind::Taken)
                out.push_back(id);
        return out;
    };
    r.apply = [](OneStroke_Board& board, const StrokeMove& to) {
        // The first move only places the finger. Later ones go through CheckEdge, and false tells
        // the caller that the move was refused.
        if (!board.HasCurrent()) return board.Touch(to);
        return board.CheckEdge(board.Current(), to).kind == StepKind::Taken;
    };
    r.won = [](const OneStroke_Board& board) { return board.CheckWin(); };
    // Kit::Solved is given no count of starts, so the number travels beside it in this shared int.
    auto starts = std::make_shared<int>(0);
    r.solve = [starts](const OneStroke_Level& level) {
        const SolveResult s = OneStroke_Solver(level).Solve();
        Kit::Solved<StrokeMove> out;
        out.solved = s.solved;
        out.optimal = s.solved;  // every stroke that draws the figure takes the same steps
        out.moves = s.path;
        // This is the number of vertices on the path, not of positions searched.
        out.states = long(s.path.size());
        out.error = s.error;
        *starts = int(s.starts.size());
        return out;
    };
    r.canonical = PuzzleKey;
    r.describe = [](const OneStroke_Board&, const StrokeMove& m) { return m; };
    // Rounded up so that a short last hundred gets its own slot: 758 levels give 857 / 100 = 8.
    auto hundreds = std::make_shared<std::vector<Hundred>>((kShippedLevelCount + 99) / 100);
    r.checkSolution = [hundreds, starts](int n, const OneStroke_Level& level,
                                         const Kit::Solved<StrokeMove>&) {
        // Level 100 falls in slot 0 and level 101 in slot 1; the clamp keeps a number outside the
        // shipped range within the vector.
        Hundred& h = (*hundreds)[size_t(std::clamp(n - 1, 0, kShippedLevelCount - 1) / 100)];
        const auto [repeats, oneWay] = RepeatedAndOneWayPairs(level);
        ++h.levels;
        h.vertices.Add(int(level.vertices.size()));
        h.edges.Add(int(level.edges.size()));
        h.repeats.Add(repeats);
        h.oneWay.Add(oneWay);
        h.starts.Add(*starts);
        h.crossingFree += CountCrossings(level) == 0;
        // This callback only gathers figures; the empty string means it rejects no level.
        return std::string{};
    };
    r.summaryNote = [hundreds] {
        std::string note = "every edge list a winning stroke (the hint); levelRepeat " +
                           std::to_string(kLevelRepeat) + ", levelDir " + std::to_string(kLevelDir);
        for (size_t i = 0; i < hundreds->size(); ++i) {
            const Hundred& h = (*hundreds)[i];
            // Hundreds without a checked level are left out, so a partial run prints only what it
            // measured.
            if (!h.levels) continue;
            // With 758 levels, slot 7 reads 701-758 instead of 701-800.
            const int first = int(i) * 100 + 1, last = std::min(first + 99, kShippedLevelCount);
            note += "\n  levels " + std::to_string(first) + "-" + std::to_string(last) + ": vertices " +
                    h.vertices.Text(h.levels) + ", edges " + h.edges.Text(h.levels) + ", repeated pairs " +
                    h.repeats.Text(h.levels) + ", one-way pairs " + h.oneWay.Text(h.levels) +
                    ", starting vertices " + h.starts.Text(h.levels) + ", " + std::to_string(h.crossingFree) +
                    " without crossings";
        }
        return note;
    };
    return r;
}

}  // namespace Velmora::OneStroke
