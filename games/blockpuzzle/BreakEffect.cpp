/*
 * Stops a burst still running, then replays it in the given colour and two shades of it.
 */
#include "games/blockpuzzle/BreakEffect.h"

#include "platform/painter.h"

namespace Velmora::BlockFit {

void BreakEffect::Play(Color color) {
    if (!burst) return;
    burst->Stop();
    burst->colors = {color, Shade(color, 0.25f), Shade(color, -0.15f)};
    burst->Play();
}

}  // namespace Velmora::BlockFit
