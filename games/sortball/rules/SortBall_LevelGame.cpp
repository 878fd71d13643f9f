/*
 * Builds a level's JSON text by hand in a string stream; the values are all integers, so nothing
 * needs escaping.
 */
#include "games/sortball/rules/SortBall_LevelGame.h"

#include <sstream>

namespace Velmora::SortBall {

std::string SortBall_LevelGame::ToJsonText() const {
    std::ostringstream out;
    out << "{\n  \"tube\": " << tube << ",\n  \"max\": " << max << ",\n  \"pieces\": [";
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Ball& b = pieces[i];
        out << (i == 0 ? "\n" : ",\n") << "    {\"id\": " << b.id << ", \"type\": " << b.type
            << ", \"tube\": " << b.tube << ", \"possition\": " << b.possition << "}";
    }
    // The last ball leaves its line open; an empty list closes at once as [].
    out << (pieces.empty() ? "]\n}\n" : "\n  ]\n}\n");
    return out.str();
}

}  // namespace Velmora::SortBall
