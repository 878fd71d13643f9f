#pragma once
// The win screen: when shown it pays 50 coins, plays the win sound and reports the win; its card
// rises from below, its buttons pop in one after another and the confetti starts. Next goes on to
// the following level; the double-coins video pays 50 more first.
#include "games/kit/WinScreen.h"
#include "platform/ui.h"

class ORB_Win : public Velmora::Kit::SlidingWinPopup {
  public:
    static constexpr int kCoins = 50;
    Velmora::Text* coinText = nullptr;

    void OnEnable() override;
    void Next();
    void X2Coin();

  private:
    bool doubled_ = false;
};
