#pragma once
// The guided first level and the header lines of levels 1 and 2, as plain state: which tubes are
// gated, which one the hand points at, and with what caption.
#include <string>

namespace Velmora::SortBall {

class SortBall_Tutorial {
  public:
    // Header shown above the board: a line on levels 1 and 2, empty otherwise.
    static std::string HeaderText(int level);

    // Level 1 with at least two tubes guides tubes 0 and 1; any other level clears the tutorial.
    void Start(int level, int tubeCount);

    bool IsInTutorial(int tube) const { return active_ && (tube == 0 || tube == 1); }
    // A tutorial tube ignores taps unless the hand currently allows it; other tubes never do.
    bool IsLocked(int tube) const { return IsInTutorial(tube) && !canTap_[tube]; }

    // The tube the hand points at (-1: hidden) and the caption beside it.
    int HandTube() const { return handTube_; }
    const std::string& Caption() const { return caption_; }

    // A tube became the selection: its hand hides; selecting the first tube moves the hand to the
    // second with "Click to move", and a selected tutorial tube stays locked for the rest of the level.
    void OnSelected(int tube);
    // A ball landed on `tube`: its hand hides.
    void OnMovedOnto(int tube);

  private:
    bool active_ = false;
    bool canTap_[2] = {false, false};
    int handTube_ = -1;
    std::string caption_;
};

}  // namespace Velmora::SortBall
