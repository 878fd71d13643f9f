/*
 * Decides whether a half-drawn figure can still be finished and uses that answer to build a stroke
 * step by step. The constructor records the level's distinct vertices and which way each owed pair
 * may be drawn on the untouched board. CanFinishFrom combines those directions with the counts
 * still owed on a given board, so that board has to come from the same level. Solve runs it on
 * each vertex to find the starts, then on a working copy after each trial step.
 */
#include "games/onestroke/rules/OneStroke_Solver.h"

#include <algorithm>
#include <climits>
#include <deque>

namespace Velmora::OneStroke {
namespace {

// Edmonds-Karp on a dense graph: the networks here have at most 32 nodes.
int MaxFlow(std::vector<std::vector<int>> cap, int source, int sink) {
    const int n = int(cap.size());
    int flow = 0;
    for (;;) {
        // Doubles as the visited mark: -1 means not reached, and the source is its own parent so
        // the search does not re-enter it.
        std::vector<int> parent(size_t(n), -1);
        parent[size_t(source)] = source;
        std::deque<int> queue{source};
        while (!queue.empty() && parent[size_t(sink)] < 0) {
            const int u = queue.front();
            queue.pop_front();
            for (int v = 0; v < n; ++v)
                if (parent[size_t(v)] < 0 && cap[size_t(u)][size_t(v)] > 0) {
                    parent[size_t(v)] = u;
                    queue.push_back(v);
                }
        }
        if (parent[size_t(sink)] < 0) return flow;
        int push = INT_MAX;
        for (int v = sink; v != source; v = parent[size_t(v)])
            push = std::min(push, cap[size_t(parent[size_t(v)])][size_t(v)]);
        for (int v = sink; v != source; v = parent[size_t(v)]) {
            cap[size_t(parent[size_t(v)])][size_t(v)] -= push;
            // Opens the way back, so a later path can cancel part of this push.
            cap[size_t(v)][size_t(parent[size_t(v)])] += push;
        }
        flow += push;
    }
}

}  // namespace

OneStroke_Solver::OneStroke_Solver(const OneStroke_Level& level) : start_(OneStroke_Board::FromLevel(level)) {
    for (const Vertice& v : level.vertices) {
        if (std::find(ids_.begin(), ids_.end(), v.id) != ids_.end()) continue;
        ids_.push_back(v.id);
        index_.push_back(ConvertStringToNumber(v.id));
    }
    const size_t n = ids_.size();
    dir_.assign(n, std::vector<char>(n, 0));
    for (size_t a = 0; a < n; ++a)
        for (size_t b = 0; b < n; ++b)
            if (a != b && start_.Count(index_[a], index_[b]) > 0)
                dir_[a][b] = start_.FindStep(ids_[a], ids_[b]).kind == StepKind::Taken;
}

// A stroke exists when the owed lines hang together, at most two vertices have odd degree, and the
// two-way lines can be oriented so each vertex is left as often as it is entered, apart from the
// two ends. An unknown `from` gives false even when nothing is owed.
bool OneStroke_Solver::CanFinishFrom(const OneStroke_Board& board, const std::string& from) const {
    const int n = int(ids_.size());
    const auto at = std::find(ids_.begin(), ids_.end(), from);
    if (at == ids_.end()) return false;
    const int s = int(at - ids_.begin());

    // Owed crossings per pair, split into two-way and one-way; a pair owed but drawable in
    // neither direction can never be finished.
    std::vector<int> degree(size_t(n), 0), net(size_t(n), 0);
    std::vector<int> parent(static_cast<size_t>(n), 0);
    for (int v = 0; v < n; ++v) parent[size_t(v)] = v;
    auto find = [&](int v) {
        while (parent[size_t(v)] != v) v = parent[size_t(v)] = parent[size_t(parent[size_t(v)])];
        return v;
    };
    std::vector<std::vector<int>> cap(size_t(n + 2), std::vector<int>(size_t(n + 2), 0));
    int owed = 0;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            const int m = board.Count(index_[size_t(a)], index_[size_t(b)]);
            if (m <= 0) continue;
            const bool ab = dir_[size_t(a)][size_t(b)], ba = dir_[size_t(b)][size_t(a)];
            if (!ab && !ba) return false;
            owed += m;
            degree[size_t(a)] += m;
            degree[size_t(b)] += m;
            parent[size_t(find(a))] = find(b);
            // Start every pair as drawn a -> b (or its one allowed way); a two-way pair can hand
            // its crossings over to b -> a, which moves two units of balance from a to b.
            if (ab) {
                net[size_t(a)] += m;
                net[size_t(b)] -= m;
                if (ba) cap[size_t(a)][size_t(b)] += m;
            } else {
                net[size_t(b)] += m;
                net[size_t(a)] -= m;
            }
        }
    if (owed == 0) return true;
    if (degree[size_t(s)] == 0) return false;
    for (int v = 0; v < n; ++v)
        if (degree[size_t(v)] > 0 && find(v) != find(s)) return false;

    std::vector<int> odd;
    for (int v = 0; v < n; ++v)
        if (degree[size_t(v)] % 2) odd.push_back(v);
    // With no odd vertex the stroke closes on its start; with two it has to begin at one and end
    // at the other.
    int t = s;
    if (odd.size() == 2 && (odd[0] == s || odd[1] == s))
        t = odd[0] == s ? odd[1] : odd[0];
    else if (!odd.empty())
        return false;

    const int source = n, sink = n + 1;
    int need = 0;
    for (int v = 0; v < n; ++v) {
        // Departures minus arrivals the stroke needs here: +1 at the start, -1 at the end, 0 when
        // they coincide. Example: two-way lines A-B and B-C, started from C. The first orientation
        // gives net A 1, B 0, C -1; the demand is A -1, C 1, so A has 2 too many and C 2 too few.
        // One unit of flow over A-B-C turns both lines round and the test succeeds.
        const int demand = (v == s ? 1 : 0) - (v == t ? 1 : 0);
        const int excess = net[size_t(v)] - demand;
        if (excess % 2) return false;
        if (excess > 0) {
            cap[size_t(source)][size_t(v)] = excess / 2;
            need += excess / 2;
        } else if (excess < 0) {
            cap[size_t(v)][size_t(sink)] = -excess / 2;
        }
    }
    return MaxFlow(std::move(cap), source, sink) == need;
}

SolveResult OneStroke_Solver::Solve(const std::string& from) const {
    SolveResult result;
    for (const std::string& id : ids_)
        if (CanFinishFrom(start_, id)) result.starts.push_back(id);
    if (result.starts.empty()) {
        result.error = "no vertex starts a stroke that draws the whole figure";
        return result;
    }
    const std::string first = from.empty() ? result.starts.front() : from;
    if (std::find(result.starts.begin(), result.starts.end(), first) == result.starts.end()) {
        result.error = "no stroke starts at vertex \"" + first + "\"";
        return result;
    }
    OneStroke_Board board = start_;
    board.Touch(first);
    while (!board.CheckWin()) {
        bool stepped = false;
        for (const std::string& next : ids_) {
            const std::string current = board.Current();
            if (board.FindStep(current, next).kind != StepKind::Taken) continue;
            // The step is drawn first and judged after, because the test counts what the board
            // still owes; a bad step is undone before the next candidate.
            board.CheckEdge(current, next);
            if (CanFinishFrom(board, next)) {
                stepped = true;
                break;
            }
            board.UndoMovement();
        }
        if (!stepped) {
            result.error = "the stroke got stuck at vertex \"" + board.Current() + "\"";
            return result;
        }
    }
    result.solved = true;
    result.path = board.Path();
    return result;
}

}  // namespace Velmora::OneStroke
