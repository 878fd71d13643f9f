/*
 * Looks up the fixed guided slides by level; other levels get an empty list.
 */
#include "games/tumbleway/rules/TutorialSteps.h"

namespace Velmora::Tumbleway {

std::vector<TutorialStep> TutorialStepsFor(int level) {
    if (level == 1) return {{2, 2, 2, 3}};
    if (level == 2) return {{1, 1, 1, 0}, {1, 2, 1, 1}};
    return {};
}

}  // namespace Velmora::Tumbleway
