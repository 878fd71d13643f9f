#pragma once
// The board: builds a level's squares and shapes, holds the level number and its stored progress,
// and runs the win check whenever a drop or a hint raises it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "games/jigsaw/rules/Jigsaw_Geometry.h"
#include "games/jigsaw/rules/Jigsaw_Level.h"
#include "games/kit/Singleton.h"
#include "games/kit/rules/TiledMap.h"
#include "platform/ui.h"

namespace Velmora::Jigsaw {

class SquareBoard;
class ShapesContainer;
class UIBurst;

// The level files: "Jigsaw/lvl" + n, read and checked.
struct LevelUtility {
    // The level's map, or none (the reason is logged); `model` receives the checked level.
    static std::optional<TiledMap> GetTiledMap(int pLevel, JigsawLevel* model = nullptr);
};

class Board : public Kit::Singleton<Board> {
  public:
    enum class STATE { WIN = 0, NONE = 1 };
    static inline STATE state = STATE::NONE;

    // Authored.
    float sizeBlock = 102;
    float pixelPerUnit = 100;
    Transform* parentBoard = nullptr;
    UIBurst* confettiParticle = nullptr;
    ShapesContainer* shapesContainer = nullptr;

    // Run time.
    int level = 1;
    int W = 0, H = 0;
    float scale = 1;
    float sizeBlockBegin = 0;
    Vec2 offsetBoard{0, 0};
    std::vector<std::vector<std::array<SquareBoard*, 2>>> layerMatrix;  // [y][x][ground, block]
    std::vector<SquareBoard*> groundsList;
    TiledMap tiledMap;
    JigsawLevel levelData;  // the map as the rules read it
    std::string loadError;  // why the last build found no level
    bool isAds = false;
    Transform* startParent = nullptr;
    int siblingIndex = 0;
    Vec2 startPosition{0, 0};
    Transform* currentRectTransform = nullptr;
    CanvasGroup* canvasGroup = nullptr;

    int pLevel() const { return level; }
    // Clamped to the last level and stored under "Jigsaw" at once.
    void SetPLevel(int value);

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void GenerateBoard();
    void NextLevel();
    // Back where the board stood when the scene started (after the win panel showed it small).
    void ResetParent();
    void GameMaster_CheckWin();
    void ScaleGround(bool win);
    Routine WaitForCreateBoard();

    // The ground square at (x, y), or none.
    SquareBoard* GroundAt(int x, int y) const;

  private:
    void Unsubscribe();
    bool subscribed_ = false;
};

}  // namespace Velmora::Jigsaw
