/*
 * Searches the pick orders of one deal depth-first, until the board is cleared, each line of play
 * is lost or the node limit is hit. SolveFrom replays the tiles already taken, marks where the new
 * picks begin and runs the search; SolveDeal is the same with nothing taken. Apply and Undo keep
 * the cover counts, tray, path and position hash in step, and Dfs depends on them being exact
 * opposites.
 */
#include "games/tilemaster/rules/DealSolver.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_set>

namespace Velmora::Tilemaster {
namespace {

// Scatters nearby inputs over all 64 bits. Each step can be reversed, so different inputs never
// give the same output.
uint64_t Mix(uint64_t z) {
    z += 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

class Search {
  public:
    Search(const TileLayout& layout, const std::vector<int>& kinds, const DealSolveOptions& options)
        : layout_(layout), options_(options), n_(layout.Count()) {
        // Kinds are renumbered in order of appearance, so 7, 3, 7 becomes 0, 1, 0 and trayCount_
        // can be a plain vector. A tile past the end of kinds is treated as kind 0.
        std::map<int, int> dense;
        kind_.resize(n_);
        for (int i = 0; i < n_; ++i) {
            const int k = i < static_cast<int>(kinds.size()) ? kinds[i] : 0;
            auto it = dense.emplace(k, static_cast<int>(dense.size())).first;
            kind_[i] = it->second;
        }
        trayCount_.assign(dense.size(), 0);
        coverLeft_.resize(n_);
        removed_.assign(n_, false);
        zobrist_.resize(n_);
        for (int i = 0; i < n_; ++i) {
            coverLeft_[i] = static_cast<int>(Over(i).size());
            zobrist_[i] = Mix(static_cast<uint64_t>(i) * 0x2545f4914f6cdd1dull + 17);
        }
    }

    // Takes the tiles already off the board; false when that position is already lost.
    bool Start(const std::vector<bool>& taken) {
        // Index order will do, whatever order the tiles were really taken in, because the tray
        // depends only on how many of each kind are gone.
        for (int i = 0; i < n_; ++i)
            if (i < static_cast<int>(taken.size()) && taken[i]) Apply(i);
        return traySize_ < options_.slot;
    }

    DealSolveResult Run() {
        DealSolveResult r;
        const bool won = Dfs();
        r.nodes = nodes_;
        if (won) {
            r.verdict = DealSolveResult::Verdict::Winnable;
            r.picks.assign(path_.begin() + static_cast<long>(preTaken_), path_.end());
        } else {
            // A failed search proves the deal unwinnable only if it was not cut short by the node
            // limit.
            r.verdict = aborted_ ? DealSolveResult::Verdict::Undecided : DealSolveResult::Verdict::Unwinnable;
        }
        return r;
    }

    // Call between Start and Run, so that the result leaves out the tiles replayed by Start.
    void MarkPreTaken() { preTaken_ = path_.size(); }

  private:
    // Over and Below must follow the same option, since Apply lowers through Below the counts that
    // were built from Over.
    const std::vector<int>& Over(int t) const {
        return options_.reachableOnly ? layout_.DrawnOver(t) : layout_.Above(t);
    }
    const std::vector<int>& Below(int t) const {
        return options_.reachableOnly ? layout_.DrawnUnder(t) : layout_.Under(t);
    }
    bool Available(int t) const { return !removed_[t] && coverLeft_[t] == 0; }

    // Takes tile t: returns the tray count of its kind before, for Undo.
    int Apply(int t) {
        removed_[t] = true;
        ++removedCount_;
        hash_ ^= zobrist_[t];
        for (int u : Below(t)) --coverLeft_[u];
        const int k = kind_[t];
        const int before = trayCount_[k];
        // The third of a kind never stays in the tray: it takes the two waiting ones with it, so
        // the size drops by 2.
        if (before == 2) {
            trayCount_[k] = 0;
            traySize_ -= 2;
        } else {
            ++trayCount_[k];
            ++traySize_;
        }
        path_.push_back(t);
        return before;
    }

    void Undo(int t, int before) {
        // Picks must be undone last first. The tray size follows from the counts: undoing a triple
        // goes from 0 back to 2 and adds 2, undoing a second tile subtracts 1.
        path_.pop_back();
        const int k = kind_[t];
        traySize_ += before - trayCount_[k];
        trayCount_[k] = before;
        for (int u : Below(t)) ++coverLeft_[u];
        hash_ ^= zobrist_[t];
        --removedCount_;
        removed_[t] = false;
    }

    bool Dfs() {
        // A kind whose tile count is not a multiple of 3 leaves tiles in the tray, so clearing the
        // board is not enough.
        if (removedCount_ == n_) return traySize_ == 0;
        // XOR makes the hash the same for any order of the same picks, so a position reached by
        // another route is cut off here.
        if (lost_.count(hash_)) return false;
        if (++nodes_ > options_.nodeLimit) {
            aborted_ = true;
            return false;
        }

        // Candidates: every uncovered tile whose pick does not fill the tray without a triple.
        std::vector<int> availPerKind(trayCount_.size(), 0);
        std::vector<int> avail;
        for (int t = 0; t < n_; ++t)
            if (Available(t)) {
                avail.push_back(t);
                ++availPerKind[kind_[t]];
            }
        struct Candidate {
            int tile;
            int score;
        };
        std::vector<Candidate> candidates;
        for (int t : avail) {
            const int k = kind_[t];
            const bool completes = trayCount_[k] == 2;
            // With 7 slots and 6 tiles waiting, only a pick that completes a triple is still
            // allowed.
            if (!completes && traySize_ + 1 >= options_.slot) continue;
            int reveals = 0;
            for (int u : Below(t))
                if (coverLeft_[u] == 1) ++reveals;
            // Scores set the order of trying, not what is allowed. Completing a triple comes
            // first; a kind with one in the tray and two uncovered (50000) goes before a fresh
            // kind with three uncovered (40000), and revealing tiles or picking from high layers
            // mostly settles ties.
            int score = 0;
            if (completes)
                score += 100000;
            else if (trayCount_[k] == 1)
                score += availPerKind[k] >= 2 ? 50000 : 2000;
            else if (availPerKind[k] >= 3)
                score += 40000;
            else if (availPerKind[k] == 2)
                score += 1500;
            score += reveals * 300 + layout_.Place(t).Z * 40 + static_cast<int>(layout_.Under(t).size()) * 10;
            candidates.push_back({t, score});
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.score > b.score; });

        for (const Candidate& c : candidates) {
            const int before = Apply(c.tile);
            // On a win nothing is undone, so path_ still holds the winning picks for Run.
            if (Dfs()) return true;
            Undo(c.tile, before);
            // Leaves before the insert below: a position cut short by the limit has not been
            // proven lost.
            if (aborted_) return false;
        }
        lost_.insert(hash_);
        return false;
    }

    const TileLayout& layout_;
    DealSolveOptions options_;
    int n_;
    std::vector<int> kind_;
    std::vector<int> trayCount_;
    std::vector<int> coverLeft_;
    std::vector<bool> removed_;
    std::vector<uint64_t> zobrist_;
    std::vector<int> path_;
    size_t preTaken_ = 0;
    std::unordered_set<uint64_t> lost_;
    uint64_t hash_ = 0;
    int removedCount_ = 0;
    int traySize_ = 0;
    long nodes_ = 0;
    bool aborted_ = false;
};

}  // namespace

DealSolveResult SolveDeal(const TileLayout& layout, const std::vector<int>& kinds,
                          const DealSolveOptions& options) {
    return SolveFrom(layout, kinds, {}, options);
}

DealSolveResult SolveFrom(const TileLayout& layout, const std::vector<int>& kinds,
                          const std::vector<bool>& taken, const DealSolveOptions& options) {
    Search search(layout, kinds, options);
    if (!search.Start(taken)) {
        DealSolveResult r;
        r.verdict = DealSolveResult::Verdict::Unwinnable;
        return r;
    }
    search.MarkPreTaken();
    return search.Run();
}

}  // namespace Velmora::Tilemaster
