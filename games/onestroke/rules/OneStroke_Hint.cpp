/*
 * Reads a level's edge list as one continuous stroke and checks it by playing it on a board.
 * HintPath turns the edges into the vertices visited, and CheckHintPath tests that the edges join
 * up before it replays that path.
 */
#include "games/onestroke/rules/OneStroke_Hint.h"

#include "games/onestroke/rules/OneStroke_Board.h"

namespace Velmora::OneStroke {

// Takes only the end of each edge, so N edges give N + 1 vertices; a gap between edges would go
// unnoticed here.
std::vector<std::string> HintPath(const OneStroke_Level& level) {
    std::vector<std::string> path;
    if (level.edges.empty()) return path;
    path.push_back(level.edges.front().start);
    for (const Edge& e : level.edges) path.push_back(e.end);
    return path;
}

std::string CheckHintPath(const OneStroke_Level& level) {
    if (level.edges.empty()) return "the level has no edges to hint";
    // Must come before the replay, since HintPath drops the start of each later edge.
    for (size_t k = 1; k < level.edges.size(); ++k)
        if (level.edges[k].start != level.edges[k - 1].end)
            return "edge " + std::to_string(k + 1) + " starts at \"" + level.edges[k].start +
                   "\", not where edge " + std::to_string(k) + " ends (\"" + level.edges[k - 1].end + "\")";
    OneStroke_Board board = OneStroke_Board::FromLevel(level);
    const std::vector<std::string> path = HintPath(level);
    // The stroke needs its first vertex touched before any step is tried.
    board.Touch(path.front());
    for (size_t k = 1; k < path.size(); ++k) {
        const StepDecision d = board.CheckEdge(path[k - 1], path[k]);
        if (d.kind != StepKind::Taken)
            return "hint step " + std::to_string(k) + " (\"" + path[k - 1] + "\" to \"" + path[k] +
                   "\") is " +
                   (d.kind == StepKind::OneWayBackwards ? "a one-way edge drawn backwards" : "refused");
    }
    // Legal steps alone are not enough: crossings may still be owed.
    if (!board.CheckWin())
        return "the hint path leaves " + std::to_string(board.Remaining()) + " crossings undrawn";
    return {};
}

}  // namespace Velmora::OneStroke
