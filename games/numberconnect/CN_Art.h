#pragma once
// Number Connect's pictures, drawn in code: the module's avatar (more come with the scene).
#include "platform/painter.h"

namespace Velmora::ChainsNumber::Art {

// The hub's picture of the game: a 3 x 3 grid of cells joined by a chain.
Image Avatar(int size);

}  // namespace Velmora::ChainsNumber::Art
