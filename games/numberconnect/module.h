#pragma once
// Number Connect as the app sees it: its registry entry, scenes and command-line tools.
#include "platform/game_module.h"

namespace Velmora::ChainsNumber {

const Velmora::GameModule& Module();

}  // namespace Velmora::ChainsNumber
