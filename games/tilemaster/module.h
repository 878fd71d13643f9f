#pragma once
// Tile Master as the app sees it: its registry entry, scenes and command-line tools.
#include "platform/game_module.h"

namespace Velmora::Tilemaster {

const Velmora::GameModule& Module();

}  // namespace Velmora::Tilemaster
