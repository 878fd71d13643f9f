#pragma once
// The first visit: the tutorial asset (its text, one shape per inventory slot, the one draggable
// slot) and the pre-filled board read from the tutorial map "BlockPuzzle/Tutorial/tutorial1".
#include <optional>
#include <string>
#include <vector>

#include "games/blockpuzzle/rules/BoardGrid.h"
#include "games/blockpuzzle/rules/ShapeData.h"

namespace Velmora::BlockFit {

struct Tutorial {
    std::string tutorialText;
    std::vector<ShapeData> data;  // one per inventory slot, in slot order
    int indexChoose = 1;          // the draggable slot, counted from 1
};

constexpr int kInventorySlots = 3;
constexpr const char* kTutorialMapPrefix = "BlockPuzzle/Tutorial/tutorial";
// The square the tutorial hand points at: the draggable shape dropped over it clears a line.
constexpr int kTutorialTargetX = 5, kTutorialTargetY = 4;

const Tutorial& TutorialAsset();

// The board a map's first layer describes: entry y * width + x above 0 occupies square (x, y).
// The map's first row (its top row in the editor) is therefore the board's bottom row. Nothing
// (and a reason) when the data does not describe a 10 x 10 board.
std::optional<Grid> TutorialGrid(const std::vector<int>& data, int width, int height,
                                 std::string* error = nullptr);

// The tutorial board as authored, row 9 first ('#' occupied): what the map file holds.
const std::vector<std::string>& TutorialPicture();
Grid TutorialPictureGrid();

}  // namespace Velmora::BlockFit
