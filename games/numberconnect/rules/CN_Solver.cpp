/*
 * Counts the solutions of a level by a depth-first search that plays real touches on a CN_Board,
 * so the step rule lives in one place. The constructor prepares neighbour lists and the table of
 * upcoming givens; Walk then tries each neighbour, drops hopeless branches and takes the touch
 * back. The board, the free-cell count and the result are shared by the whole recursion, so each
 * accepted touch must be undone before the next is tried.
 */
#include "games/numberconnect/rules/CN_Solver.h"

#include <algorithm>
#include <cstdlib>

#include "games/numberconnect/rules/CN_Board.h"

namespace Velmora::ChainsNumber {
namespace {

class Search {
  public:
    Search(const CN_Level& level, int limit, long budget) : limit_(limit), budget_(budget) {
        board_.Build(level);
        const auto& cells = board_.Cells();
        const int count = static_cast<int>(cells.size());
        neighbours_.resize(count);
        for (int i = 0; i < count; ++i) {
            if (cells[i].locked) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (dx == 0 && dy == 0) continue;
                    const int j = board_.CellAt(cells[i].X + dx, cells[i].Y + dy);
                    if (j >= 0 && j != i && !cells[j].locked) neighbours_[i].push_back(j);
                }
        }
        const int max = board_.MaxNumber();
        givenCell_.assign(max + 2, -1);
        for (int i = 0; i < count; ++i)
            if (cells[i].show && cells[i].idNumber <= max) givenCell_[cells[i].idNumber] = i;
        // For each number, the next larger given, 0 when there is none. Writing the entry before
        // updating `next` makes a given point past itself: givens 1, 5 and 9 yield 5 for 1 to 4
        // and 9 for 5 to 8.
        nextGiven_.assign(max + 2, 0);
        int next = 0;
        for (int n = max; n >= 0; --n) {
            nextGiven_[n] = next;
            if (n >= 1 && givenCell_[n] >= 0) next = n;
        }
        for (int i = 0; i < count; ++i)
            if (!cells[i].locked && !cells[i].inChain) ++free_;
        mark_.assign(count, 0);
        stack_.reserve(count);
        endCell_ = max >= 1 ? givenCell_[max] : -1;
    }

    // Moves the result out, so a Search is good for one run. Without a starting chain the count is
    // 0.
    CountResult Run() {
        if (board_.Last() >= 0) Walk();
        return std::move(result_);
    }

  private:
    bool Stop() const { return result_.solutions >= limit_ || result_.exhausted; }

    void Walk() {
        if (board_.IsWon()) {
            ++result_.solutions;
            result_.chains.push_back(board_.Chain());
            return;
        }
        const auto& cells = board_.Cells();
        const int last = board_.Last();
        const int n = cells[last].idNumberTemp;
        if (n < 0 || n + 1 >= static_cast<int>(nextGiven_.size())) return;
        if (const int g = nextGiven_[n]; g > 0) {
            const CN_Cell& target = cells[givenCell_[g]];
            const int reach =
                std::max(std::abs(target.X - cells[last].X), std::abs(target.Y - cells[last].Y));
            // A step moves at most one cell along each axis. From number 3, a given 5 that lies
            // three columns away is out of reach: 3 > 2.
            if (reach > g - n) return;
        }
        for (int c : neighbours_[last]) {
            if (Stop()) return;
            // A negative budget means no limit. Refused touches count as nodes too, and the test
            // comes before Touch so that stopping leaves no step to undo.
            if (budget_ >= 0 && result_.nodes >= budget_) {
                result_.exhausted = true;
                return;
            }
            ++result_.nodes;
            if (board_.Touch(c) != TouchResult::Accepted) continue;
            --free_;
            if (Feasible(last, c)) Walk();
            ++free_;
            // Undo does nothing in the guided mode, so the search relies on the board not being in
            // it.
            board_.Undo();
        }
    }

    // After the chain moved from `from` onto `head`: every free cell next to `from` still has room
    // to be passed through (two free neighbours, counting the head) or to end the chain (one),
    // and the free cells all hang together with the head.
    bool Feasible(int from, int head) {
        const auto& cells = board_.Cells();
        // Just the neighbours of `from` can have lost room, since it is no longer the chain's end.
        // One left with the head or a single free cell is a dead end unless the chain finishes
        // there.
        for (int u : neighbours_[from]) {
            if (cells[u].inChain) continue;
            int room = 0;
            for (int v : neighbours_[u])
                if (!cells[v].inChain || v == head) ++room;
            if (room < (u == endCell_ ? 1 : 2)) return false;
        }
        if (free_ == 0) return true;
        // A new stamp makes all older marks stale without clearing the array.
        ++stamp_;
        stack_.clear();
        stack_.push_back(head);
        mark_[head] = stamp_;
        int reached = 0;
        while (!stack_.empty()) {
            const int a = stack_.back();
            stack_.pop_back();
            for (int b : neighbours_[a]) {
                if (cells[b].inChain || mark_[b] == stamp_) continue;
                mark_[b] = stamp_;
                ++reached;
                stack_.push_back(b);
            }
        }
        // The head is marked but not counted, matching free_, which leaves out the chain's cells.
        return reached == free_;
    }

    CN_Board board_;
    int limit_;
    long budget_;
    CountResult result_;
    std::vector<std::vector<int>> neighbours_;
    std::vector<int> givenCell_;
    std::vector<int> nextGiven_;
    std::vector<int> mark_;
    std::vector<int> stack_;
    int stamp_ = 0;
    int free_ = 0;
    int endCell_ = -1;
};

}  // namespace

CountResult CountSolutions(const CN_Level& level, int limit, long nodeBudget) {
    // A limit of 0 would stop the search before its first step, so at least 1 is used.
    return Search(level, std::max(1, limit), nodeBudget).Run();
}

}  // namespace Velmora::ChainsNumber
