#pragma once
// The board scene component and its tiles: builds the dealt level (scale rule, fly-in), keeps the
// covering rule's look up to date and turns clicks on tiles into picks. The rule state (grid,
// tray, picks, tutorial walk) is a TilePlay; these components animate what it decides.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "games/kit/Pool.h"
#include "games/kit/Singleton.h"
#include "games/kit/look/UIParticles.h"
#include "games/tilemaster/rules/Level.h"
#include "games/tilemaster/rules/TilePlay.h"
#include "platform/ui.h"

namespace Velmora::Tilemaster {

class GoalTarget;
class UIController;

// One tile: a UI element with its face (tileSr) and its picture (pictureSr).
class Tile : public Component {
  public:
    static inline int id = 0;  // every tile takes the next value when it starts

    int idtile = 0;
    int index = -1;  // place in creation order (allTiles), the rule state's tile number
    UIImage* pictureSr = nullptr;
    UIImage* tileSr = nullptr;
    int ID = 0;  // picture kind
    int X = 0, Y = 0, Z = 0;
    bool IsShow = false;
    bool isLocked = false;
    int order = 0;
    Vec3 scaleAnim{1, 1, 1};
    Vec3 scaleCurrent{1, 1, 1};
    bool IsReleased = false;
    int idsibling = 0;

    void Start() override { idtile = id++; }
    void Init(int kind, int x, int y, int z, int drawOrder, int idPic, bool isHide);
    void SetVisual(bool isShow);
    void SetOrder(int drawOrder);

    int PointerHandlerMask() const override { return kHandlesClick; }
    void OnPointerClick(PointerEventData&) override { MoveToGoal(); }
    // A click: the board decides whether the pick is accepted.
    void MoveToGoal();
};

// Made-once tiles and merge effects.
class PoolingSystem : public Kit::SingletonComponent<PoolingSystem> {
  public:
    static constexpr const char* kObjectName = "PoolingSystem";
    Template tileTemplate;
    std::vector<Template> effects;  // one template per merge style
    Kit::Pool<Tile> tilesPool;
    std::map<int, std::vector<Kit::UIParticleBurst*>> effectPool;

    void Awake() override;
    // The next tile, scale 1, under the pool (the caller activates it).
    Tile* GetNewTile();
    // Every tile back under the pool and hidden.
    void ResetPool();
    // An effect of that kind that is not playing, or a new one (hidden).
    Kit::UIParticleBurst* GetEffect(int type);
};

class Board : public Component {
  public:
    static inline Board* Instance = nullptr;
    static inline bool IsTutorial = false;
    static inline float SCALE = 1;
    static inline int ROW = 0, COL = 0, HEI = 0;
    static inline float CellSize = 110;
    static constexpr const char* GAME = "TilePuzzle";
    static constexpr const char* kFirstRunKey = "TilePuzzle first";
    // Views for screenshots open one level (or -1: the test map) and store nothing.
    static inline int viewLevel = 0;
    // Tests hand the board a known deal (kinds in creation order for a level's tile count); unset,
    // every build deals at random.
    static inline std::function<std::vector<int>(int level, int tiles)> dealFor;

    // Authored.
    bool isTest = false;
    Transform* board = nullptr;  // its size bounds the play area
    float sizeOfUnit = 110;
    Transform* parent = nullptr;  // board tiles live under it
    GoalTarget* goalPanel = nullptr;
    GameObject* handTutorial = nullptr;
    UIController* ui = nullptr;

    // Runtime.
    int levelCurrent = 1;
    std::optional<Level> LevelCurrent;
    TilePlay play;
    std::map<int, std::vector<Tile*>> keyTile;
    std::vector<Tile*> allTiles;  // creation order; allTiles[i]->index == i
    int numberOfTypeTile = 0;
    bool isAds = false;
    int builds = 0;
    // Work the tray has scheduled and not finished: merge checks after a layout, merges running.
    int pendingChecks = 0;
    int pendingMerges = 0;

    int pLevel() const { return levelCurrent; }
    void SetPLevel(int level);
    int numberTiles() const { return play.numberTiles(); }
    int currentTotalDestroyTiles() const { return play.currentTotalDestroyTiles(); }
    const std::vector<int>& listMovements() const { return play.listMovements(); }
    bool Built() const { return LevelCurrent.has_value(); }
    // Nothing moving or waiting in the tray: a player's next tap lands on a settled board.
    bool Settled() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void GenerateLevel();
    void UpdateVisual();
    // A click on a tile (Tile::MoveToGoal).
    void Pick(Tile* tile);
    void ReleaseTripleTiles();
    void Putback();
    void ReleaseSomeTiles(int v);
    void ChangeNextTileTutorial();
    // Deals the built board again with the given kinds (creation order): for tests and views that need
    // a known deal. Only before the first pick.
    void Redeal(const std::vector<int>& kinds);
    // The anchored position of a board place under `parent` at the current scale.
    Vec2 TilePosition(const TilePlace& place) const;
    Tile* TileAt(int index) const {
        return index >= 0 && index < static_cast<int>(allTiles.size()) ? allTiles[index] : nullptr;
    }

  private:
    bool BuildLevel();
    void CreateTiles(const std::vector<int>& kinds);
    void FlyIn();
    void PlaceHand();
    // The tile leaves the board: scale pop, sound, to the front, tiles beneath re-evaluated.
    void TakeOff(Tile* tile);
};

}  // namespace Velmora::Tilemaster
