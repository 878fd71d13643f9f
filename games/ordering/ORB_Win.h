#pragma once
// The win screen: when shown it pays 50 coins, plays the win sound and reports the win; its card
// rises from below, its buttons pop in one after another and the confetti starts. Next goes on to
// the following level; the double-coins video pays 50 more first.
#include <vector>

#include "games/kit/look/UIParticles.h"
#include "platform/object.h"
#include "platform/tween.h"
#include "platform/ui.h"

class ORB_Win : public Velmora::Component {
  public:
    static constexpr int kCoins = 50;
    std::vector<Velmora::Transform*> btn;
    std::vector<Velmora::Kit::UIParticleBurst*> par;
    Velmora::Transform* content = nullptr;
    Velmora::Text* coinText = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void Next();
    void X2Coin();
    // The card has risen and every button has popped in.
    bool Settled() const;

  private:
    Velmora::SequencePtr show_;
    bool doubled_ = false;
};
