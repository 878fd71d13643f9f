#pragma once
// The burst a clearing tile leaves: small shards of its colour fly out, spin and fade (drawn on
// the canvas, over the board).
#include <vector>

#include "platform/ui.h"

namespace Velmora::BlockFit {

class BreakEffect : public Component {
  public:
    std::vector<UIImage*> shards;
    float duration = 0.55f;
    float distanceMin = 50, distanceMax = 130;

    void Play(Color color);
    bool isPlaying() const { return playing_ > 0; }

  private:
    int playing_ = 0;
};

}  // namespace Velmora::BlockFit
