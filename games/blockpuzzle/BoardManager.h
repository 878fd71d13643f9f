#pragma once
// The board: its squares, the tutorial board, the score, the line check and its clearing
// routines, the line preview every frame, and replay. Its object is also the board's whole
// picture (`boardGameRectTransform`), which the game-over screen shows shrunken.
#include <string>
#include <vector>

#include "games/blockpuzzle/rules/BoardGeometry.h"
#include "games/blockpuzzle/rules/BoardGrid.h"
#include "games/blockpuzzle/rules/LineClear.h"
#include "games/blockpuzzle/rules/Tutorial.h"
#include "platform/ui.h"

namespace Velmora::BlockFit {

class SquareBoard;
class Shape;
class ShapeTile;
class StoredShape;
class InventoryStored;
class UIController;

class BoardManager : public Component {
  public:
    static inline BoardManager* Instance = nullptr;
    // Marks the tutorial as seen.
    static constexpr const char* GAME = "Block Puz";
    // The best score, written when a game ends; the hub shows it.
    static constexpr const char* BEST = "Block Puz Best";
    static constexpr float kClearStep = 0.02f;

    int W = 10, H = 10;
    float sizeUnit = 91;
    float spacing = 0;
    float paddingX = 0, paddingY = 0;  // hundredths of a canvas unit
    static inline Vec2 offset{};
    std::vector<std::vector<SquareBoard*>> squareBoards;  // [y][x]
    Transform* parentBoard = nullptr;
    Transform* boardGameRectTransform = nullptr;  // this object's own transform
    Vec2 startPos{};
    Transform* startParent = nullptr;
    int _scoreCurrent = 0;
    StoredShape* storedShape = nullptr;
    InventoryStored* inventoryStored = nullptr;
    UIController* ui = nullptr;
    const Tutorial* tutorial = nullptr;
    GameObject* handTutorial = nullptr;
    Template squareTemplate;
    // The tile pictures, one per palette colour.
    std::vector<SpritePtr> tileSprites;
    std::vector<Color> tileColors;
    bool isTutorial = false;    // the first visit, until the first drop
    bool skipTutorial = false;  // authored views and tests: start as a returning player
    int gamesEnded = 0;         // game-over screens opened in this scene
    // The game under way: shapes placed and lines cleared since the scene start or replay.
    int drops = 0;
    int linesCleared = 0;

    int SCORE() const { return _scoreCurrent; }
    void SetSCORE(int value);

    void Awake() override;
    void Start() override;
    void Update() override { CheckCanFilledRow(); }
    void OnDestroy() override;

    void OnGenerate();
    void OnGenerateTutorial(int pLevel);
    Vec2 GetPosInRect(int x, int y) const { return Geometry().GetPosInRect(x, y); }
    BoardGeometry Geometry() const;

    void CheckFilledRow();
    void DestroyColumn(int x);
    void DestroyRow(int y);
    void CheckCanFilledRow();
    void HighLightColumn(int x);
    void HighLightRow(int y);
    void ReplayGame();

    // The board for the fit test (placed tiles), and for the line preview (linked tiles).
    Grid OccupiedGrid() const;
    Grid LinkedGrid() const;
    // The free square whose trigger area holds the tile's centre, if any.
    SquareBoard* FreeSquareUnder(const ShapeTile& tile) const;
    void PaintTile(ShapeTile& tile, int color) const;
    // Puts a placed tile (of palette colour `color`, or a colour of its own row when negative) on
    // every occupied square of `grid` that is free on the board.
    void PlaceTiles(const Grid& grid, int color = -1);
    // The screen point a finger must be let go at so the shape lands with its grid's top-left cell
    // on square (at.column, at.row): the shape floats `Shape::kDragLift` above the finger.
    Vec2 DragScreenPoint(const Shape& shape, Fit at) const;
    // Clearing routines under way.
    int ClearingCount() const { return clearing_; }
    // Lines the last line check cleared.
    Lines lastCleared;

  private:
    Routine ClearLine(bool column, int index);
    void RestoreBoardObject();
    int clearing_ = 0;
};

}  // namespace Velmora::BlockFit
