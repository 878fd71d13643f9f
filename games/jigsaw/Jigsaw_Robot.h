#pragma once
// The robot's hand, for the robot player and the scene's tests.
#include "platform/math.h"
#include "platform/robot.h"

namespace Velmora::Jigsaw {

// Presses at `from`, lifts the shape clear of the store, carries it to `to` and lets go (screen
// pixels), frame by frame through the real input.
void CarryShape(Vec2 from, Vec2 to);
// That carry as a gesture.
Robot::Gesture CarryGesture(Vec2 from, Vec2 to);

}  // namespace Velmora::Jigsaw
