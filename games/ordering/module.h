#pragma once
// Ordering as the app sees it: its registry entry, scenes and command-line tools.
#include "platform/game_module.h"

const Velmora::GameModule& ORB_Module();
