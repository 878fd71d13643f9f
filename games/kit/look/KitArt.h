#pragma once
// The house art every game shares, painted once and cached under "kit/...".
#include "platform/render.h"

namespace Velmora::Kit::Art {

// The pointing hand, finger up and to the left; its pivot is the fingertip, so placing the hand
// at a point puts the fingertip on it. 1 world unit wide at scale 1 (use SetSize to fit).
SpritePtr Hand();

}  // namespace Velmora::Kit::Art
