#pragma once
// The One Stroke rules without any scene: the pair-count table built from a level, the stroke
// drawn over it (`CheckEdge`), undo and the win test. Moves are plain data so the scene, the
// solver and the robot all go through the same rule.
#include <optional>
#include <string>
#include <vector>

#include "games/onestroke/rules/OneStroke_Level.h"
#include "games/onestroke/rules/OneStroke_VertexIndex.h"

namespace Velmora::OneStroke {

enum class StepKind {
    Taken,            // the step was drawn along `edge`
    Refused,          // no edge allows it; nothing to tell the player
    OneWayBackwards,  // a one-way edge tried from its end: the caller shows the one-way popup and undoes
};

struct StepDecision {
    StepKind kind = StepKind::Refused;
    int edge = -1;  // the edge the step matched, in file order
    int i = -1;     // the pair's vertex indexes (start, end of that edge)
    int j = -1;
};

// One entry of the undo stack: the first vertex of the stroke, or one accepted step.
struct StrokeAction {
    enum class Kind { FirstVertex, Step } kind = Kind::FirstVertex;
    std::string from;  // the vertex before the step (empty for the first vertex)
    std::string to;    // the vertex reached
    int i = -1, j = -1;
};

class OneStroke_Board {
  public:
    // Builds the table: each edge sets its pair to max(`repeat`, what the pair already holds),
    // in both cells, so several entries of one pair keep the largest count, never the sum.
    // The level must have passed the loader's checks.
    static OneStroke_Board FromLevel(const OneStroke_Level& level);

    const std::vector<Edge>& Edges() const { return edges_; }
    int Index(const std::string& id) const { return ConvertStringToNumber(id); }
    int Count(int i, int j) const { return repeatList_[i][j]; }
    int Count(const std::string& a, const std::string& b) const { return Count(Index(a), Index(b)); }
    // True for a pair that carries a repeat badge (an entry of it asks for more than one crossing).
    bool HasBadge(int i, int j) const { return badge_[i][j]; }

    // The step rule; changes nothing.
    StepDecision FindStep(const std::string& a, const std::string& b) const;
    // The step rule; a `Taken` step lowers the pair's count and is pushed on the undo stack. A
    // step from the head of the stroke also moves the head.
    StepDecision CheckEdge(const std::string& a, const std::string& b);

    // The first vertex of a stroke: only when there is no stroke yet. Pushed on the undo stack.
    bool Touch(const std::string& id);
    bool HasCurrent() const { return !path_.empty(); }
    const std::string& Current() const { return path_.back(); }
    // The vertices reached, in order.
    const std::vector<std::string>& Path() const { return path_; }

    // Pops and reverses the newest action; empty when the stack is empty.
    std::optional<StrokeAction> UndoMovement();
    size_t UndoDepth() const { return actions_.size(); }

    // Won once no pair owes a crossing.
    bool CheckWin() const;
    // Crossings still owed over all pairs.
    int Remaining() const;

  private:
    std::vector<Edge> edges_;
    int repeatList_[kTableSize][kTableSize] = {};
    bool badge_[kTableSize][kTableSize] = {};
    std::vector<std::string> path_;
    std::vector<StrokeAction> actions_;
};

}  // namespace Velmora::OneStroke
