/*
 * Formats a move as short text; a slide whose side is outside 0 to 3 ends in "none".
 */
#include "games/tumbleway/rules/Move.h"

#include "games/tumbleway/rules/Side.h"

namespace Velmora::Tumbleway {

std::string ToString(const Move& move) {
    std::string cell = "(" + std::to_string(move.x) + ", " + std::to_string(move.y) + ")";
    if (move.kind == MoveKind::Turn) return "turn " + cell;
    return "slide " + cell + " " + SideName(move.side);
}

}  // namespace Velmora::Tumbleway
