#pragma once
// A burst of sparkles on the canvas (the merge effects and the win confetti): UI images thrown
// out from the object's place, fading as they go. The engine's particle bursts draw in the world,
// under the canvas, so the tray's effects are drawn as UI.
#include <vector>

#include "platform/ui.h"

namespace Velmora::Tilemaster {

class MergeEffect : public Component {
  public:
    enum class Style { Star, Rise, Ring, Confetti };
    Style style = Style::Star;
    std::vector<Color> colors{Color::White()};
    int count = 8;
    float lifetime = 0.55f;
    float reach = 110;  // canvas units the sparkles travel
    float size = 34;

    void Awake() override;
    void Play();
    bool isPlaying() const { return playing_; }

  private:
    std::vector<UIImage*> bits_;
    bool playing_ = false;
    int generation_ = 0;
};

}  // namespace Velmora::Tilemaster
