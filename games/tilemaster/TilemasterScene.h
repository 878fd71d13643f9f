#pragma once
// The game's scene "Tile Master" (board, tray and screens) and views that open one screen or one
// level straight away, for screenshots and checks ("Tile Master/Level/60", "Tile Master/Win", ...).
namespace Velmora::Tilemaster {

inline constexpr const char* kSceneName = "Tile Master";

// Builds the whole scene into the current scene.
void BuildGameScene();
void RegisterScenes();

}  // namespace Velmora::Tilemaster
