#pragma once
#include "platform/game_module.h"

namespace Velmora::BirdSort {

// Bird Sort in the app: the hub's entry "Bird Sort", its scenes, its level tools and its robot.
const Velmora::GameModule& Module();

}  // namespace Velmora::BirdSort
