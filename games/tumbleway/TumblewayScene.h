#pragma once
// The Tumbleway scene: camera, board, templates, screens and their wiring.
#include <string>

namespace Velmora::Tumbleway {

inline constexpr const char* kSceneName = "Tumbleway";

// What a debug scene opens once the first level is up (screenshots and checks).
enum class SceneStart { Play, LevelPicker, Pause, Tutorial };

void BuildScene(SceneStart start = SceneStart::Play);
// "Tumbleway" plus the debug scenes "Tumbleway/LevelSelect", "Tumbleway/Pause", "Tumbleway/Tutorial".
void RegisterScenes();

}  // namespace Velmora::Tumbleway
