#pragma once
// The burst a clearing tile leaves: small shards of its colour thrown out on the canvas, over the
// board (the kit's canvas particle burst).
#include "games/kit/look/UIParticles.h"
#include "platform/ui.h"

namespace Velmora::BlockFit {

class BreakEffect : public Component {
  public:
    Kit::UIParticleBurst* burst = nullptr;

    void Play(Color color);
    bool isPlaying() const { return burst && burst->isPlaying(); }
};

}  // namespace Velmora::BlockFit
