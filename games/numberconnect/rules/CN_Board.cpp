/*
 * Holds the rules of one level: the grid, the chain drawn so far and the moves that can be taken
 * back. Build sets everything up from a level; after that Check judges a cell without changing
 * anything, and Touch applies what Check accepted. Accept and Reverse are exact opposites on the
 * counters, the chain and the used numbers, so Undo and StartHint can rewind step by step. In the
 * guided mode a prepared list of cells, not the numbers, decides which step is right.
 */
#include "games/numberconnect/rules/CN_Board.h"

#include <cmath>

namespace Velmora::ChainsNumber {

bool CN_Board::CheckSafeConnect(int x1, int y1, int x2, int y2) {
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    // Side neighbours are 1 apart and diagonal ones about 1.41, so both connect; cells two apart
    // give exactly 2.0 and do not.
    return std::sqrt(dx * dx + dy * dy) < 2.0;
}

void CN_Board::Build(const CN_Level& level) {
    *this = CN_Board();
    col_ = level.col;
    row_ = level.row;
    cellAt_.assign(static_cast<size_t>(std::max(0, col_ * row_)), -1);
    std::vector<int> byNumber(kHashSize, -1);
    for (const Grid& g : level.grid) {
        CN_Cell c;
        c.idNumber = g.num;
        c.X = g.x;
        c.Y = g.y;
        c.show = g.show && g.num != 0;
        c.locked = g.num == 0;
        // -1 marks a cell without a number yet; Check and Touch rely on it to tell blank cells
        // from given ones.
        c.idNumberTemp = c.show ? g.num : -1;
        const int index = static_cast<int>(cells_.size());
        if (g.num != 0) ++countNumber_;
        if (c.show) hashNumber_[g.num] = 1;
        // The first cell numbered 1 starts the chain. For other numbers the first cell found is
        // kept, and duplicates do not replace it.
        if (g.num == 1 && chain_.empty()) {
            c.inChain = true;
            chain_.push_back(index);
        } else if (g.num > 0 && byNumber[g.num] < 0) {
            byNumber[g.num] = index;
        }
        if (g.x >= 0 && g.x < col_ && g.y >= 0 && g.y < row_ && cellAt_[g.y * col_ + g.x] < 0)
            cellAt_[g.y * col_ + g.x] = index;
        cells_.push_back(c);
    }
    // For a level numbered 1 to 5, both lists get the cells of 2, 3, 4 and 5, and 5 is forced to
    // show. Afterwards maxNumber_ is 5 and countNumber_ is 4, the steps still to make, since 1 is
    // already in the chain.
    for (int n = 2; n <= countNumber_ && n < kHashSize; ++n) {
        const int index = byNumber[n];
        if (index < 0) continue;
        listTutorial_.push_back(index);
        listEffect_.push_back(index);
        if (n == countNumber_) {
            // The end of the chain is always given, so no blank cell can take its number.
            cells_[index].show = true;
            cells_[index].idNumberTemp = n;
            hashNumber_[n] = 1;
        }
    }
    maxNumber_ = countNumber_;
    countNumber_ = std::max(0, countNumber_ - 1);
}

int CN_Board::CellAt(int x, int y) const {
    if (x < 0 || x >= col_ || y < 0 || y >= row_) return -1;
    return cellAt_[y * col_ + x];
}

int CN_Board::EffectCell() const {
    if (numberEffect_ < 0 || numberEffect_ >= static_cast<int>(listEffect_.size())) return -1;
    return listEffect_[numberEffect_];
}

TouchResult CN_Board::Check(int cell) const {
    const int last = Last();
    if (last < 0 || cell < 0 || cell >= static_cast<int>(cells_.size()) || cell == last)
        return TouchResult::Ignored;
    const CN_Cell& c = cells_[cell];
    const CN_Cell& l = cells_[last];
    if (c.locked || !CheckSafeConnect(c.X, c.Y, l.X, l.Y)) return TouchResult::Ignored;
    // A cell is in the chain once. (A broken file whose cell 1 is not shown leaves cell 1 blank;
    // without this it could be written again and the chain would loop.)
    if (c.inChain) return TouchResult::Refused;
    const int next = l.idNumberTemp + 1;
    if (guided_)
        return !listTutorial_.empty() && listTutorial_.front() == cell ? TouchResult::Accepted
                                                                       : TouchResult::Refused;
    // A blank cell may not take a number that is already on the board. If the chain ends at 4 and
    // a 5 is given elsewhere, blank neighbours are refused and only that 5 continues the chain.
    if (c.idNumberTemp == -1)
        return NumberOnBoard(next) || next >= kHashSize ? TouchResult::Refused : TouchResult::Accepted;
    return c.idNumberTemp == next ? TouchResult::Accepted : TouchResult::Refused;
}

std::vector<int> CN_Board::Steps() const {
    std::vector<int> steps;
    for (int cell = 0; cell < static_cast<int>(cells_.size()); ++cell)
        if (Check(cell) == TouchResult::Accepted) steps.push_back(cell);
    return steps;
}

TouchResult CN_Board::Touch(int cell) {
    const TouchResult result = Check(cell);
    if (result != TouchResult::Accepted) return result;
    CN_Cell& c = cells_[cell];
    // Read before Accept, which makes this cell the new end of the chain.
    const int next = cells_[Last()].idNumberTemp + 1;
    if (guided_) listTutorial_.pop_front();
    // A blank cell takes the next number; a given one keeps its own.
    const bool wrote = c.idNumberTemp == -1;
    if (wrote) c.idNumberTemp = next;
    Accept(cell, wrote);
    return TouchResult::Accepted;
}

void CN_Board::Accept(int cell, bool wrote) {
    ++numberEffect_;
    --countNumber_;
    chain_.push_back(cell);
    cells_[cell].inChain = true;
    hashNumber_[cells_[cell].idNumberTemp] = 1;
    movements_.push_back(CN_Move{cell, wrote});
}

// Takes the last cell off the chain whatever the move says, so moves must be reversed newest
// first. A given cell keeps its number and its mark in hashNumber_.
void CN_Board::Reverse(const CN_Move& move) {
    --numberEffect_;
    ++countNumber_;
    chain_.pop_back();
    CN_Cell& c = cells_[move.cell];
    c.inChain = false;
    if (move.wrote) {
        hashNumber_[c.idNumberTemp] = 0;
        c.idNumberTemp = -1;
    }
}

bool CN_Board::Undo() {
    if (guided_ || movements_.empty()) return false;
    // Reverse gets a reference into movements_, so the entry is dropped only afterwards.
    Reverse(movements_.back());
    movements_.pop_back();
    return true;
}

bool CN_Board::StartHint() {
    if (guided_) return false;
    guided_ = true;
    // Ordinary steps do not shorten listTutorial_, so the chain goes back to its start to match
    // the list's front. Undo cannot do this, as it refuses once guided_ is set.
    while (!movements_.empty()) {
        Reverse(movements_.back());
        movements_.pop_back();
    }
    return true;
}

}  // namespace Velmora::ChainsNumber
