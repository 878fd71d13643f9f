#pragma once
// Runs an Ordering level: the level counter and its stored progress, the board's set-up with its
// camera, backdrop and pop-in, press / release turned into one-cell flicks through the rules'
// board, the guided steps of level 2 and the hand of level 1, the win test with its 0.3 s delay and
// pulses, and the scene's buttons (Replay, Skip, Home).
#include <functional>
#include <string>
#include <vector>

#include "games/kit/HandTutorial.h"
#include "games/kit/Singleton.h"
#include "games/ordering/rules/ORB_Board.h"
#include "games/ordering/rules/ORB_Tutorial.h"
#include "platform/object.h"
#include "platform/render.h"
#include "platform/tween.h"
#include "platform/ui.h"

class ORB_Block;
class ORB_Win;

class ORB_GameManager : public Velmora::Kit::Singleton<ORB_GameManager> {
  public:
    static constexpr const char* kLevelKey = "Order";
    static constexpr const char* kGameName = "Ordering";
    // Physics layer of the blocks' colliders.
    static constexpr int kBlockLayer = 9;

    // The level being played (1 until the scene first starts) and whether this run has offered
    // the rate prompt.
    static inline int plevel = 1;
    static inline bool isShowRate = false;
    static int LEVEL() { return plevel; }
    // Sets the level and stores it under "Order" at once.
    static void SetLEVEL(int level);

    // Authored.
    Velmora::Template blockTemplate;
    // The face of a block by the row its number belongs on, on a board `rows` tall.
    std::function<Velmora::SpritePtr(int row, int rows)> blockFace;
    float sizeUnit = 100;
    float sizeOfBoard = 100;
    float paddingX = 50;
    float paddingY = 50;
    Velmora::Transform* insidePanel = nullptr;
    Velmora::SpriteRenderer* outlineBoard = nullptr;
    ORB_Win* win = nullptr;
    Velmora::GameObject* tutorialhand = nullptr;
    Velmora::CN_HandTutorial* handTutorial = nullptr;
    Velmora::Text* leveltext = nullptr;
    Velmora::Transform* winCanvas = nullptr;  // the rate prompt opens here
    // The card that says why there is no board (a missing or broken level file).
    Velmora::GameObject* messagePanel = nullptr;
    Velmora::Text* messageTitle = nullptr;
    Velmora::Text* messageText = nullptr;
    // Debug scenes start at a chosen level without touching the stored progress.
    int startLevelOverride = 0;

    // Run-time state.
    int W = 0;
    int H = 0;
    std::vector<std::vector<ORB_Block*>> matrix;  // [Y][X], Y from the bottom
    ORB_Board board;                              // the rules' board, kept in step with matrix
    Velmora::Vec3 offset{};
    Velmora::Vec2 insideLastLocal{1, 1};
    int WIN = 0;
    ORB_Block* selected = nullptr;
    Velmora::Vec2 mPos{};
    Velmora::Vec2 startPos{};
    ORB_Tutorial tutorial;  // isTutorial, posTutorial, indexTutorial

    // Sets up level plevel; `ads` asks for an interstitial first.
    void Generate(bool ads);
    Velmora::Vec2 GetPosOnGrid(int x, int y) const;
    bool isValid(int X, int Y) const;
    // The win test; a win shows 0.3 s later, once, if the board is still in order then.
    void CheckWin();
    // Puts a block into the matrix at (x, y).
    void Place(ORB_Block* block, int x, int y);
    ORB_Block* BlockAt(int x, int y) const;

    // The scene's buttons.
    void Replay();
    void Skip();
    void Home();

    // The level whose board stands (0 while none does) and whether its pop-in is over.
    int BuiltLevel() const { return builtLevel_; }
    bool PoppedIn() const { return !popIn_ || !popIn_->IsActive(); }
    // A win is due: the 0.3 s after the winning release, or the pulses.
    bool WinPending() const { return winScheduled_ || (WIN == 1 && !winShown_); }
    int WinsShown() const { return winsShown_; }

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void ClearBoard();
    void ShowMessage(const std::string& title, const std::string& text);
    void FitCamera();
    void ShowStepHand();
    void Release();
    void DeclareWin();
    Velmora::Vec2 PointerWorld() const;

    int builtLevel_ = 0;
    int generation_ = 0;  // bumped by every set-up: a win due on an older board is dropped
    bool winScheduled_ = false;
    bool winShown_ = false;
    int winsShown_ = 0;
    Velmora::SequencePtr popIn_;
    int fittedW_ = 0, fittedH_ = 0;
};
