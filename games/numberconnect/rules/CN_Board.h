#pragma once
// The rules of one Number Connect level, without any scene: the cells, the chain drawn so far,
// the number-present table, the step rule, undo, the guided mode and the win test. The game
// manager turns touches into Touch() calls and the results into line points, pulses and sounds;
// the solver and the robot drive the same calls.
#include <deque>
#include <vector>

#include "games/numberconnect/rules/CN_Level.h"
#include "games/numberconnect/rules/CN_Limits.h"

namespace Velmora::ChainsNumber {

// A cell as the rules see it (the scene's CN_Point mirrors it).
struct CN_Cell {
    int idNumber = 0;       // the cell's number in the solution; 0 for a blocked cell
    int idNumberTemp = -1;  // the number it shows now; -1 when none
    bool show = false;      // a given number
    bool locked = false;    // a blocked cell
    int X = 0;
    int Y = 0;
    bool inChain = false;
};

// One accepted step, as the undo stack keeps it. `wrote`: the step wrote its number into a blank
// cell, so undoing it blanks the cell and frees the number again.
struct CN_Move {
    int cell = -1;
    bool wrote = false;
};

enum class TouchResult {
    Ignored,   // no chain, the chain's last cell, a blocked cell or not a neighbour
    Refused,   // a neighbour, but the step rule says no
    Accepted,  // the chain grew onto the cell
};

class CN_Board {
  public:
    // The neighbour test: the two grid positions lie less than 2 apart (the eight surrounding cells).
    static bool CheckSafeConnect(int x1, int y1, int x2, int y2);

    // Builds the level: every cell in file order, the chain holding cell 1, the tutorial queue
    // (cells 2..max in order) and the largest number made a given one. Forgets any earlier level.
    void Build(const CN_Level& level);

    // A touch on cell `cell` (an index into Cells()) while the chain ends elsewhere.
    TouchResult Touch(int cell);
    // What Touch(cell) would answer, changing nothing.
    TouchResult Check(int cell) const;
    // Every cell a touch would add to the chain now.
    std::vector<int> Steps() const;
    // Reverses the newest step. False, changing nothing, in the guided mode or with no step to undo.
    bool Undo();
    // Enters the guided mode (levels 1 and 2 start in it): only the next cell of the solution is taken.
    void StartGuided() { guided_ = true; }
    // The hint: enters the guided mode and undoes every step, so that the chain is cell 1 again.
    // False, changing nothing, when the guided mode is already on.
    bool StartHint();

    const std::vector<CN_Cell>& Cells() const { return cells_; }
    // The index of the cell at grid position (x, y), -1 when there is none.
    int CellAt(int x, int y) const;
    // The chain, cell 1 first.
    const std::vector<int>& Chain() const { return chain_; }
    int Last() const { return chain_.empty() ? -1 : chain_.back(); }
    // Links still to draw; the level is won when it reaches 0 on a step.
    int CountNumber() const { return countNumber_; }
    // The largest number, shown as "MAX: ".
    int MaxNumber() const { return maxNumber_; }
    bool IsWon() const { return !chain_.empty() && countNumber_ == 0; }
    bool Guided() const { return guided_; }
    int UndoCount() const { return static_cast<int>(movements_.size()); }
    // The next cells of the solution the guided mode still waits for, in order.
    const std::deque<int>& TutorialQueue() const { return listTutorial_; }
    // The cell holding the number that comes next (the hint pulse's cell), -1 past the end.
    int EffectCell() const;
    bool NumberOnBoard(int n) const { return n >= 0 && n < kHashSize && hashNumber_[n] != 0; }

  private:
    void Accept(int cell, bool wrote);
    void Reverse(const CN_Move& move);

    std::vector<CN_Cell> cells_;
    std::vector<int> chain_;
    std::vector<int> hashNumber_ = std::vector<int>(kHashSize, 0);
    std::deque<int> listTutorial_;
    std::vector<int> listEffect_;
    int numberEffect_ = 0;
    int countNumber_ = 0;
    int maxNumber_ = 0;
    std::vector<CN_Move> movements_;
    bool guided_ = false;
    int col_ = 0;
    int row_ = 0;
    std::vector<int> cellAt_;
};

}  // namespace Velmora::ChainsNumber
