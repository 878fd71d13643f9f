#pragma once
// The guided slides of the first two levels, in file coordinates (column from the left, row
// from the top). While they run only the next step's tile can be picked, so levels 1 and 2 are
// built to be won by exactly these slides.
#include <vector>

namespace Velmora::Tumbleway {

struct TutorialStep {
    int tileX, tileY;      // the tile to slide
    int targetX, targetY;  // the cell it must reach
};

std::vector<TutorialStep> TutorialStepsFor(int level);

}  // namespace Velmora::Tumbleway
