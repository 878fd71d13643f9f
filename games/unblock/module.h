#pragma once
// What Unblock offers the app: its scene, its registry entry and its command-line tools.
#include "platform/game_module.h"

namespace Velmora::Unblock {

const Velmora::GameModule& Module();

}  // namespace Velmora::Unblock
