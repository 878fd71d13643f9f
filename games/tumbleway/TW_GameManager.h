#pragma once
// Runs a Tumbleway level: the level counter and its stored progress, the set-up behind the doors
// with its intro, presses turned into slides and turns, the undo stack, the tutorial hand, the
// track test after every release, the ball's run and the win rewards.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "games/tumbleway/TW_Tile.h"
#include "games/tumbleway/rules/Board.h"
#include "games/tumbleway/rules/BoardLayout.h"
#include "games/tumbleway/rules/DragInput.h"
#include "games/tumbleway/rules/Level.h"
#include "games/tumbleway/rules/MoveHistory.h"
#include "platform/object.h"
#include "platform/tween.h"

namespace Velmora::Tumbleway {

class TW_UIController;

// One guided slide of the tutorial: the tile and the cell it must reach, in file coordinates
// (column from the left, row from the top).
struct Movement {
    TW_Tile* tile = nullptr;
    int targetX = 0;
    int targetY = 0;
    Vec3 GetTarget() const;
    Vec3 GetNowPosition() const;
    void ShowTutorial(GameObject* hand) const;
};

class TW_GameManager : public Component {
  public:
    static inline TW_GameManager* Instance = nullptr;

    // Progress, kept for the run and reloaded when the scene starts.
    static constexpr const char* kFirstStartKey = "TUMBLEWAY 1";
    static constexpr const char* kLevelKey = "TUMBLE WAY";
    static inline int level = 1;
    static inline int levelMax = 1;
    static inline bool isShowRate = false;
    static inline int WIDTH = 4;
    static inline int HEIGHT = 4;
    // Reading gives `level`; writing limits the value to 1..400 and stores a new highest level
    // under "TUMBLE WAY" at once.
    static int pLevel() { return level; }
    static void SetPLevel(int value);

    // Authored: templates, looks and numbers.
    std::vector<Template> tileTemplate;  // by type
    std::vector<Template> startTile;     // by EndTemplateIndex(type)
    std::vector<Template> endTile;
    std::vector<SpritePtr> locked;  // types 0..10
    std::vector<SpritePtr> unlocked;
    Template ballTemplate;
    GameObject* handTutorial = nullptr;
    TW_UIController* ui = nullptr;
    Transform* winCanvas = nullptr;  // the rate prompt opens here
    float speed = 5;
    float timeMove = 2.5f;
    int sizeOfUnit = 100;
    int sizeOfBoard = 100;
    // Debug scenes start at a chosen level without touching the stored progress.
    int startLevelOverride = 0;

    // Run-time state.
    Level LevelCurrent;
    std::optional<Board> board;   // the rules' board: cells, openings, locks
    std::vector<TW_Tile*> tiles;  // by board tile index
    TW_Tile* startTiled = nullptr;
    TW_Tile* finishTiled = nullptr;
    TW_Tile* selected = nullptr;
    Vec2 lastPos{0, 0};
    bool isMoving = false;
    DraggedDirection direction = DraggedDirection::Left;
    // The undo stack: every accepted slide and turn as a move (the solver's and the robot's move
    // type), last on top.
    MoveHistory listMovements;
    std::vector<Movement> tutorials;
    bool isWin = false;
    std::vector<Vec3> listPos;
    GameObject* BALL = nullptr;

    // Prepares the current level (with an interstitial first when ads).
    void Setup(bool ads);
    // Builds and introduces the level; run while the doors are closed.
    void SetupGame();
    void OnPreviousMovement();

    // Level changes from the screens. Each loads the level's file first: a missing or broken file
    // is logged and play stays on the level being played, with the stored progress untouched.
    bool GoToLevel(int n, bool ads = true);
    void NextLevel() { GoToLevel(level + 1); }
    void PreviousLevel() { GoToLevel(level - 1); }

    // The win screen opened: win sound, analytics, 50 coins.
    void OnWinShown();
    void DoubleCoins();

    bool IsInBoard(int X, int Y) const { return X >= 0 && X < WIDTH && Y >= 0 && Y < HEIGHT; }
    bool IsEmptyTile(int X, int Y) const { return board && board->IsEmptyTile(X, Y); }
    bool IsTileExist(int X, int Y) const { return board && board->IsTileExist(X, Y); }
    TW_Tile* GetTile(int X, int Y) const;

    BoardLayout Layout() const;
    Vec3 CellOrigin(int X, int Y) const { return Layout().CellOrigin(X, Y); }
    Vec2 CellCentre(int X, int Y) const { return Layout().CellCentre(X, Y); }
    // The level whose board stands (0 before the first one was built).
    int BuiltLevel() const { return builtLevel_; }
    // The ball is on its way or the win screen is coming.
    bool BallRunning() const { return ballRunning_; }
    // Reads a level's file; the error names the file and the reason.
    static std::optional<Level> ReadLevel(int n, std::string* error);
    // Physics layer of the tiles' colliders.
    static constexpr int kTileLayer = 8;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void BuildBoard();
    void PlaceBall();
    void RunIntro();
    void SetupTutorial();
    void RunBall();
    void ReleaseTest();
    // Records an accepted move, and the guided step it completed (brought back by its undo).
    void PushUndo(const Move& move, std::optional<Movement> completedStep = std::nullopt);
    TW_Tile* TileAt(int x, int y) const;
    std::vector<std::optional<Movement>> undoSteps_;  // beside listMovements, one per move
    bool Slide(TW_Tile* tile, int side);
    void UpdateHand();
    void FitCamera();
    Vec2 PointerWorld() const;

    std::optional<Level> pending_;  // a level already read by GoToLevel
    int builtLevel_ = 0;
    int loadedLevel_ = 0;  // the level LevelCurrent holds
    void ShakeRefused(DraggedDirection towards);
    void HeldFeedback(Vec2 P, float threshold);
    static constexpr float kLeanShare = 0.12f;  // the farthest lean, a share of a cell
    bool slidThisPress_ = false;
    bool shookThisPress_ = false;  // a refused slide has shaken the held tile
    Vec2 pressPos_{0, 0};          // where the press came down (also on a locked tile)
    bool ballRunning_ = false;
    bool doubled_ = false;  // the double-coins reward of this win has been paid
    int boardsBuilt_ = 0;
    bool setupPending_ = false;               // a level change waits for its doors to close
    std::pair<int, int> fittedScreen_{0, 0};  // the screen size the camera was fitted for
    SequencePtr intro_, run_;
};

}  // namespace Velmora::Tumbleway
