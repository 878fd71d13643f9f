#include "games/ordering/rules/ORB_Solver.h"

#include <algorithm>
#include <climits>
#include <queue>
#include <string>
#include <unordered_map>

namespace {

// The search works on reading order: index i = position − 1, row i / W from the top, column i % W.
// Block k belongs on index k − 1.
struct Grid {
    int W = 0, H = 0, N = 0;
    std::vector<uint8_t> t;  // block number per index, 0 = empty

    explicit Grid(const ORB_Board& b) : W(b.W), H(b.H), N(b.W * b.H), t(N, 0) {
        for (int i = 0; i < N; ++i) t[i] = static_cast<uint8_t>(b.At(Cell(i)));
    }
    ORB_Cell Cell(int i) const { return {i % W, H - 1 - i / W}; }
    // The flick that slides the block on `from` into the empty `to` (a neighbour).
    // Compared by row first: on a one-column board the cell below is also the next index.
    ORB_Flick FlickOf(int from, int to) const {
        DraggedDirection d = to / W < from / W   ? DraggedDirection::Up
                             : to / W > from / W ? DraggedDirection::Down
                             : to < from         ? DraggedDirection::Left
                                                 : DraggedDirection::Right;
        return {Cell(from), d};
    }
    // The indexes next to `i`, at most four, ended by −1.
    void Neighbours(int i, int out[5]) const {
        int n = 0;
        const int r = i / W, c = i % W;
        if (c > 0) out[n++] = i - 1;
        if (c + 1 < W) out[n++] = i + 1;
        if (r > 0) out[n++] = i - W;
        if (r + 1 < H) out[n++] = i + W;
        out[n] = -1;
    }
};

int Distance(const Grid& g, int id, int at) {
    const int goal = id - 1;
    return std::abs(goal / g.W - at / g.W) + std::abs(goal % g.W - at % g.W);
}

// Blocks of a line that must leave it and come back: the line's blocks that belong in it, minus
// the longest run of them already in goal order. Each costs two flicks beyond the Manhattan sum.
int LineConflicts(const int* goals, int n) {
    if (n < 2) return 0;
    int best = 0, lis[16];
    for (int i = 0; i < n; ++i) {
        lis[i] = 1;
        for (int j = 0; j < i; ++j)
            if (goals[j] < goals[i]) lis[i] = std::max(lis[i], lis[j] + 1);
        best = std::max(best, lis[i]);
    }
    return n - best;
}

int RowConflicts(const Grid& g, int r) {
    int goals[16], n = 0;
    for (int c = 0; c < g.W; ++c) {
        const int id = g.t[r * g.W + c];
        if (id != 0 && (id - 1) / g.W == r) goals[n++] = (id - 1) % g.W;
    }
    return LineConflicts(goals, n);
}

int ColConflicts(const Grid& g, int c) {
    int goals[16], n = 0;
    for (int r = 0; r < g.H; ++r) {
        const int id = g.t[r * g.W + c];
        if (id != 0 && (id - 1) % g.W == c) goals[n++] = (id - 1) / g.W;
    }
    return LineConflicts(goals, n);
}

int Estimate(const Grid& g) {
    int h = 0;
    for (int i = 0; i < g.N; ++i)
        if (g.t[i] != 0) h += Distance(g, g.t[i], i);
    for (int r = 0; r < g.H; ++r) h += 2 * RowConflicts(g, r);
    for (int c = 0; c < g.W; ++c) h += 2 * ColConflicts(g, c);
    return h;
}

class IdaStar {
  public:
    IdaStar(const Grid& start, long long budget) : g_(start), budget_(budget) {
        for (int i = 0; i < g_.N; ++i)
            if (g_.t[i] == 0) holes_.push_back(i);
        rows_.resize(g_.H);
        cols_.resize(g_.W);
        for (int r = 0; r < g_.H; ++r) rows_[r] = RowConflicts(g_, r);
        for (int c = 0; c < g_.W; ++c) cols_[c] = ColConflicts(g_, c);
        manhattan_ = 0;
        for (int i = 0; i < g_.N; ++i)
            if (g_.t[i] != 0) manhattan_ += Distance(g_, g_.t[i], i);
    }

    ORB_SolveResult Run() {
        ORB_SolveResult result;
        int threshold = H();
        result.lowerBound = threshold;
        while (true) {
            next_ = INT_MAX;
            const bool found = Search(0, threshold, -1, -1);
            result.expanded = nodes_;
            if (found) {
                result.solved = result.optimal = true;
                for (auto [from, to] : path_) result.moves.push_back(g_.FlickOf(from, to));
                result.lowerBound = static_cast<int>(result.moves.size());
                return result;
            }
            if (aborted_ || next_ == INT_MAX) return result;  // out of budget, or no flick at all
            threshold = next_;
            result.lowerBound = threshold;
        }
    }

  private:
    int H() const {
        int lc = 0;
        for (int v : rows_) lc += v;
        for (int v : cols_) lc += v;
        return manhattan_ + 2 * lc;
    }

    // Slides the block on `from` into the empty `to` and keeps the estimate's parts current: a
    // sideways flick keeps the row's order and changes two columns, an up or down one the reverse.
    void Apply(int from, int to) {
        const int id = g_.t[from];
        manhattan_ += Distance(g_, id, to) - Distance(g_, id, from);
        g_.t[to] = static_cast<uint8_t>(id);
        g_.t[from] = 0;
        if (from / g_.W == to / g_.W) {
            cols_[from % g_.W] = ColConflicts(g_, from % g_.W);
            cols_[to % g_.W] = ColConflicts(g_, to % g_.W);
        } else {
            rows_[from / g_.W] = RowConflicts(g_, from / g_.W);
            rows_[to / g_.W] = RowConflicts(g_, to / g_.W);
        }
    }

    bool Search(int depth, int threshold, int lastFrom, int lastTo) {
        const int h = H();
        const int f = depth + h;
        if (f > threshold) {
            next_ = std::min(next_, f);
            return false;
        }
        if (manhattan_ == 0) return true;
        if (++nodes_ > budget_) {
            aborted_ = true;
            return false;
        }
        for (size_t k = 0; k < holes_.size(); ++k) {
            const int hole = holes_[k];
            int around[5];
            g_.Neighbours(hole, around);
            for (int j = 0; around[j] >= 0; ++j) {
                const int from = around[j];
                if (g_.t[from] == 0) continue;
                if (from == lastTo && hole == lastFrom) continue;  // straight back
                // Two flicks on four different cells give the same board in either order: try
                // only the order whose second flick lands on the larger cell.
                if (lastTo >= 0 && from != lastFrom && from != lastTo && hole != lastFrom && hole != lastTo &&
                    hole < lastTo)
                    continue;
                Apply(from, hole);
                holes_[k] = from;
                path_.emplace_back(from, hole);
                if (Search(depth + 1, threshold, from, hole)) return true;
                path_.pop_back();
                holes_[k] = hole;
                Apply(hole, from);
                if (aborted_) return false;
            }
        }
        return false;
    }

    Grid g_;
    long long budget_;
    long long nodes_ = 0;
    bool aborted_ = false;
    int next_ = INT_MAX;
    int manhattan_ = 0;
    std::vector<int> holes_, rows_, cols_;
    std::vector<std::pair<int, int>> path_;
};

// Weighted A*: f = g + weight × h. Not shortest, but finds long solutions of large boards fast.
bool WeightedAStar(const Grid& start, int weight, long long budget, ORB_SolveResult& result) {
    struct Node {
        std::string state;
        int parent;
        int from, to;
        int g;
    };
    std::vector<Node> nodes;
    std::unordered_map<std::string, int> best;  // state → smallest g seen
    using Entry = std::tuple<int, int, int>;    // f, −g (deeper first on ties), node
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;

    auto key = [](const Grid& g) { return std::string(g.t.begin(), g.t.end()); };
    Grid g = start;
    nodes.push_back({key(g), -1, -1, -1, 0});
    best[nodes[0].state] = 0;
    open.emplace(weight * Estimate(g), 0, 0);
    while (!open.empty()) {
        auto [f, negG, index] = open.top();
        open.pop();
        const Node node = nodes[index];
        if (best[node.state] < node.g) continue;
        g.t.assign(node.state.begin(), node.state.end());
        if (Estimate(g) == 0) {
            std::vector<ORB_Flick> moves;
            for (int i = index; nodes[i].parent >= 0; i = nodes[i].parent)
                moves.push_back(g.FlickOf(nodes[i].from, nodes[i].to));
            std::reverse(moves.begin(), moves.end());
            result.moves = std::move(moves);
            result.solved = true;
            return true;
        }
        if (++result.expanded > budget) return false;
        for (int hole = 0; hole < g.N; ++hole) {
            if (g.t[hole] != 0) continue;
            int around[5];
            g.Neighbours(hole, around);
            for (int j = 0; around[j] >= 0; ++j) {
                const int from = around[j];
                if (g.t[from] == 0) continue;
                std::swap(g.t[from], g.t[hole]);
                std::string k = key(g);
                const int childG = node.g + 1;
                auto it = best.find(k);
                if (it == best.end() || it->second > childG) {
                    best[k] = childG;
                    const int h = Estimate(g);
                    nodes.push_back({std::move(k), index, from, hole, childG});
                    open.emplace(childG + weight * h, -childG, static_cast<int>(nodes.size()) - 1);
                }
                std::swap(g.t[from], g.t[hole]);
            }
        }
    }
    return false;
}

}  // namespace

int ORB_LowerBound(const ORB_Board& board) {
    return Estimate(Grid(board));
}

ORB_SolveResult ORB_Solve(const ORB_Board& board, const ORB_SolveLimits& limits) {
    const Grid start(board);
    ORB_SolveResult result = IdaStar(start, limits.optimalNodes).Run();
    if (result.solved) return result;
    const int lowerBound = result.lowerBound;
    const long long expanded = result.expanded;
    for (int weight : {2, 4}) {
        ORB_SolveResult bounded;
        if (WeightedAStar(start, weight, limits.boundedNodes, bounded)) {
            bounded.lowerBound = lowerBound;
            bounded.expanded += expanded;
            return bounded;
        }
    }
    return result;
}
