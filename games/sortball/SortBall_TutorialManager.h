#pragma once
// The guided first level: the hand points at the first tube ("Click to select"), then at the
// second ("Click to move"). Tubes in the tutorial listen to EventTapTube.
#include <functional>
#include <string>

#include "platform/event.h"

namespace Velmora::SortBall {

class SortBall_TubeAgent;

struct SortBall_TutorialManager {
    static inline Event<int, std::string, std::function<void()>> EventTapTube;
    static void RegisTubeInTutorialForLevel1(SortBall_TubeAgent* tub1, SortBall_TubeAgent* tub2);
};

}  // namespace Velmora::SortBall
