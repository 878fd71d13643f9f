#pragma once
// What Tumbleway offers the app: its scenes, level tools and robot player.
#include "platform/game_module.h"

namespace Velmora::Tumbleway {

const Velmora::GameModule& Module();

}  // namespace Velmora::Tumbleway
