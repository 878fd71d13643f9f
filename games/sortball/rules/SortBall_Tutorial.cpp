/*
 * Runs a two-step gate on level 1: Start opens tube 0, and selecting it closes it and opens tube
 * 1. The hand hides once its own tube is selected or receives a ball.
 */
#include "games/sortball/rules/SortBall_Tutorial.h"

#include "games/sortball/rules/SortBall_Texts.h"

namespace Velmora::SortBall {

std::string SortBall_Tutorial::HeaderText(int level) {
    if (level == 1) return kTutorialHeaderLevel1;
    if (level == 2) return kTutorialHeaderLevel2;
    return {};
}

void SortBall_Tutorial::Start(int level, int tubeCount) {
    *this = SortBall_Tutorial{};
    if (level != 1 || tubeCount < 2) return;
    active_ = true;
    canTap_[0] = true;
    handTube_ = 0;
    caption_ = kTutorialSelectCaption;
}

void SortBall_Tutorial::OnSelected(int tube) {
    if (handTube_ == tube) handTube_ = -1;
    if (!IsInTutorial(tube)) return;
    // Read before the gate closes, so that selecting tube 0 again cannot open tube 1 a second
    // time.
    const bool wasOpen = canTap_[tube];
    canTap_[tube] = false;
    // The second step opens only once, when the first tube is picked up through the hand.
    if (tube == 0 && wasOpen) {
        canTap_[1] = true;
        handTube_ = 1;
        caption_ = kTutorialMoveCaption;
    }
}

void SortBall_Tutorial::OnMovedOnto(int tube) {
    if (handTube_ == tube) handTube_ = -1;
}

}  // namespace Velmora::SortBall
