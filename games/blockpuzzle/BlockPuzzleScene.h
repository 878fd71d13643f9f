#pragma once
// The "Block Puzzle" scene: the board, three inventory slots, the top bar, the tutorial panel and
// hand, the points popup, the pools and the game-over screen.
#include <string>
#include <vector>

#include "games/blockpuzzle/rules/BoardGrid.h"

namespace Velmora::BlockFit {

inline constexpr const char* kSceneName = "Block Puzzle";

// Builds the scene's objects (the components start on the next frame).
void BuildGameScene();
// Registers "Block Puzzle" and its preview views ("Block Puzzle/GameOver", ...).
void RegisterScenes();

// A board from picture rows, top row (row 9) first, '#' for a placed tile.
Grid GridFromPicture(const std::vector<std::string>& rows);

}  // namespace Velmora::BlockFit
