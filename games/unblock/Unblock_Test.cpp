/*
 * Hands PrintMap a lambda over Log::Debug, so each car of level 1 becomes one line.
 */
#include "games/unblock/Unblock_Test.h"

#include "games/unblock/rules/Unblock_Map.h"
#include "platform/log.h"

namespace Velmora::Unblock {

void Unblock_Test::Start() {
    const Unblock_Map table;
    table.getLevel(1).PrintMap([](std::string_view line) { Log::Debug(line); });
}

}  // namespace Velmora::Unblock
