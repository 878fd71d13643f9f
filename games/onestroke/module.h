#pragma once
// One Stroke as the app sees it: its registry entry, scenes and command-line tools.
#include "platform/game_module.h"

namespace Velmora::OneStroke {

const Velmora::GameModule& Module();

}  // namespace Velmora::OneStroke
