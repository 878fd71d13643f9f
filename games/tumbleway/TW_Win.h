#pragma once
// The win screen: its panel rises from below, the stars grow one after another; it shows the
// coins just earned and the wallet's total, with Next and the double-coins video.
#include <functional>

#include "games/kit/WinScreen.h"
#include "platform/ui.h"

namespace Velmora::Tumbleway {

class TW_Win : public Kit::RisingWinPopup {
  public:
    Button* nextButton = nullptr;
    Button* doubleButton = nullptr;

    static constexpr float kShownY = 300;

    void Start() override;
    // After the manager's credit: show the screen, raise the panel, grow the stars.
    void OnShow() { Rise(); }
    void OnClose(std::function<void()> action) { Sink(std::move(action)); }
    void ShowCoins(int earned, int total);
};

}  // namespace Velmora::Tumbleway
