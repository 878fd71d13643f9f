#pragma once
// Finds one stroke that draws a figure under the game's step rule. Every step is taken through
// `OneStroke_Board::CheckEdge`, so a stroke found here is one the player can draw. An exact test
// of "can the rest still be drawn from here" (connected, and a balance of one-way and two-way
// crossings found by a small max-flow) guides each step, so no search ever has to back up.
#include <string>
#include <vector>

#include "games/onestroke/rules/OneStroke_Board.h"
#include "games/onestroke/rules/OneStroke_Level.h"

namespace Velmora::OneStroke {

struct SolveResult {
    bool solved = false;
    std::vector<std::string> path;    // the vertices of one stroke, first vertex first
    std::vector<std::string> starts;  // every vertex a stroke can start from, in file order
    std::string error;
};

class OneStroke_Solver {
  public:
    explicit OneStroke_Solver(const OneStroke_Level& level);

    // Whether what `board` still owes can be drawn in one stroke starting at `from`.
    bool CanFinishFrom(const OneStroke_Board& board, const std::string& from) const;
    // One stroke from `from`, or from the first vertex that has one when `from` is empty.
    SolveResult Solve(const std::string& from = {}) const;

  private:
    std::vector<std::string> ids_;  // vertex ids in file order
    std::vector<int> index_;        // their table indexes
    OneStroke_Board start_;
    // dir_[a][b]: a step from vertex a to vertex b (positions in `ids_`) is allowed while owed.
    std::vector<std::vector<char>> dir_;
};

}  // namespace Velmora::OneStroke
