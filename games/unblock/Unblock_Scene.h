#pragma once
// The authoring of the Unblock scene: camera, lot, manager, car pool and template, hand, sounds,
// the in-game bar, the level select, the popups and their wiring.
#include <string>

#include "platform/object.h"

namespace Velmora::Unblock {

inline constexpr const char* kSceneName = "Unblock";

// Registers "Unblock" and the debug entries "Unblock/LevelSelect" and "Unblock/Tutorial", which
// open the same scene with that screen showing (for headless screenshots).
void RegisterScenes();
// Builds the scene's objects (what the registered builder runs).
void BuildScene();
// The car template: sprite renderer, box collider and Unblock_Car.
GameObject* CarTemplate(Transform* parent);

}  // namespace Velmora::Unblock
