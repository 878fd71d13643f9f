/*
 * Spends a level's pair counts one crossing at a time and can give them back. FromLevel fills both
 * cells of each pair, FindStep picks the first edge entry that settles a step, and CheckEdge
 * applies a taken step to the counts, the undo stack and the path together. UndoMovement works
 * back from the newest entry, while CheckWin and Remaining read the counts alone.
 */
#include "games/onestroke/rules/OneStroke_Board.h"

#include <algorithm>

namespace Velmora::OneStroke {

OneStroke_Board OneStroke_Board::FromLevel(const OneStroke_Level& level) {
    OneStroke_Board board;
    board.edges_ = level.edges;
    for (const Edge& e : level.edges) {
        const int i = ConvertStringToNumber(e.start);
        const int j = ConvertStringToNumber(e.end);
        // An entry whose ids fall outside the table gets no count but stays in edges_, so the edge
        // numbers from FindStep still match the level's order.
        if (!IsTableIndex(i) || !IsTableIndex(j)) continue;
        board.repeatList_[i][j] = std::max(e.repeat, board.repeatList_[j][i]);
        board.repeatList_[j][i] = std::max(e.repeat, board.repeatList_[i][j]);
        if (e.repeat > 1) board.badge_[i][j] = board.badge_[j][i] = true;
    }
    return board;
}

StepDecision OneStroke_Board::FindStep(const std::string& a, const std::string& b) const {
    if (a == b) return {};
    for (size_t k = 0; k < edges_.size(); ++k) {
        const Edge& e = edges_[k];
        const int i = ConvertStringToNumber(e.start);
        const int j = ConvertStringToNumber(e.end);
        if (!IsTableIndex(i) || !IsTableIndex(j)) continue;
        if (a == e.start && b == e.end && repeatList_[i][j] > 0) return {StepKind::Taken, int(k), i, j};
        if (e.locked) {
            // This ends the search without looking at the count, so later entries of the same pair
            // are not reached.
            if (a == e.end && b == e.start) return {StepKind::OneWayBackwards, int(k), i, j};
            continue;
        }
        if (a == e.end && b == e.start && repeatList_[j][i] > 0) return {StepKind::Taken, int(k), i, j};
    }
    return {};
}

StepDecision OneStroke_Board::CheckEdge(const std::string& a, const std::string& b) {
    const StepDecision d = FindStep(a, b);
    if (d.kind != StepKind::Taken) return d;
    --repeatList_[d.i][d.j];
    // With i equal to j both expressions name one cell, so it is lowered once. UndoMovement makes
    // the same test, which keeps the two in balance.
    if (d.i != d.j) --repeatList_[d.j][d.i];
    // The action first: `a` may be the stroke's head itself (Current()), which growing the path moves.
    actions_.push_back(StrokeAction{StrokeAction::Kind::Step, a, b, d.i, d.j});
    if (!path_.empty() && path_.back() == actions_.back().from) path_.push_back(actions_.back().to);
    return d;
}

bool OneStroke_Board::Touch(const std::string& id) {
    if (!path_.empty()) return false;
    path_.push_back(id);
    actions_.push_back(StrokeAction{StrokeAction::Kind::FirstVertex, {}, id});
    return true;
}

std::optional<StrokeAction> OneStroke_Board::UndoMovement() {
    if (actions_.empty()) return std::nullopt;
    StrokeAction action = actions_.back();
    actions_.pop_back();
    if (!path_.empty()) path_.pop_back();
    if (action.kind == StrokeAction::Kind::Step) {
        ++repeatList_[action.i][action.j];
        if (action.i != action.j) ++repeatList_[action.j][action.i];
    }
    return action;
}

bool OneStroke_Board::CheckWin() const {
    for (const auto& row : repeatList_)
        for (int v : row)
            if (v >= 1) return false;
    return true;
}

int OneStroke_Board::Remaining() const {
    int total = 0;
    // Starting at j = i reads one of a pair's two mirrored cells: pairs owing 2 and 1 give 3, not
    // 6.
    for (int i = 0; i < kTableSize; ++i)
        for (int j = i; j < kTableSize; ++j) total += std::max(0, repeatList_[i][j]);
    return total;
}

}  // namespace Velmora::OneStroke
