/*
 * Writes a level's cars as tab-separated text, one writeLine call per car in row order, and does
 * nothing when writeLine is empty.
 */
#include "games/unblock/rules/Unblock_CarMap.h"

#include <string>

namespace Velmora::Unblock {

void Unblock_CarMap::PrintMap(const std::function<void(std::string_view)>& writeLine) const {
    if (!writeLine) return;
    for (const Unblock_CarPosition& piece : pieces) {
        writeLine("x: " + std::to_string(piece.x) + "\ty: " + std::to_string(piece.y) +
                  "\ttype: " + std::to_string(piece.pType));
    }
}

}  // namespace Velmora::Unblock
