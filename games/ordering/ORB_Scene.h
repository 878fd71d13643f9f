#pragma once
// The authoring of the Ordering scene: camera and background, the manager with the board's
// backdrop and frame, the block template, the two hands, the bar with Home, the level and
// Replay, the Skip button, the message card, the win screen and the toast.
#include <string>

#include "platform/object.h"

namespace ORB_Scene {

inline constexpr const char* kSceneName = "Ordering";

// Registers "Ordering" and debug entries "Ordering/Level<N>" (a few chosen levels, opened without
// touching the stored progress) for headless screenshots.
void RegisterScenes();
// Builds the scene's objects; startLevel > 0 opens that level instead of the stored one.
void BuildScene(int startLevel = 0);
// The block template: collider and ORB_Block on the root, the tile and its number below.
Velmora::GameObject* BlockTemplate(Velmora::Transform* parent);

}  // namespace ORB_Scene
