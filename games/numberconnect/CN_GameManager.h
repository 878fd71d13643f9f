#pragma once
// The scene's game manager: saved progress, the level start, the grid built from the level file
// into pooled cells, the chain drawn by press and drag, undo, the guided mode (levels 1 and 2 and
// the hint), the win and the skins in use.
//
// CN_Board (the rules) is the truth; each accepted step is copied onto the cells, the chain's
// line and the hint pulse, and pushes one undo action that reverses both.
#include <functional>
#include <string>
#include <vector>

#include "games/kit/HandTutorial.h"
#include "games/numberconnect/CN_Data.h"
#include "games/numberconnect/rules/CN_Board.h"
#include "games/numberconnect/rules/CN_Level.h"
#include "platform/render.h"
#include "platform/routine.h"

namespace Velmora::ChainsNumber {

class CN_Point;
class CN_Pooling;

inline constexpr const char* kSceneName = "Number Connect";
inline constexpr const char* kGameKey = "NUMBER CONNECT";
inline constexpr int kWinCoins = 50;
inline constexpr int kFirstHints = 5;
inline constexpr float kWinDelay = 0.3f;

// The loaded level's grid and the guided-mode flag.
struct CONFIG {
    static inline int WITDH = 0;
    static inline int HEIGHT = 0;
    static inline float SizeOfOneUnit = 150;
    static inline bool isInTutorial = false;
};

class CN_GameManager : public Component {
  public:
    static constexpr const char* LEVELKEY = "LEVEL NUMBERCONNECT";
    static constexpr const char* MAXKEY = "MAX NUMBERCONNECT";
    static constexpr const char* HINTKEY = "HINT NUMBERCONNECT";
    static constexpr const char* SkinButton = "NUMBER CONNECT SKIN";
    static constexpr const char* BackgroundKey = "NUMBER CONNECT BG";

    static inline CN_GameManager* Instance = nullptr;
    static inline int pLevel = 1;
    static inline int pUnlocked = 1;
    static inline int pHint = 4;

    // Writing a level above the highest unlocked one unlocks it (396 at most) and saves it.
    static int LEVEL() { return pLevel; }
    static void SetLEVEL(int v);
    static int HINT() { return pHint; }
    static void SetHINT(int v);
    static int UNLOCKED() { return pUnlocked; }
    static void SetUNLOCKED(int v) { pUnlocked = v; }

    // Level state (rebuilt at every level start).
    CN_Level LevelCurrent;
    CN_Board board;
    std::vector<CN_Point*> listPoints;   // every cell, in file order (the board's cell order)
    std::vector<CN_Point*> stackPoints;  // the chain
    std::vector<std::function<void()>> movements;
    int countNumber = 0;
    bool isFinishLoad = false;
    bool win = false;
    bool isClickedUI = false;
    // Why the last level did not load, empty when it did.
    std::string loadError;

    std::string skinBtn = "Dark";
    std::string backgroundImg = "0";

    // Authored references and values.
    float sizeOfPoint = 150;
    SpriteRenderer* boardSr = nullptr;
    SpriteRenderer* backgroundSr = nullptr;
    CN_Pooling* pooling = nullptr;
    LineRenderer* line = nullptr;
    const CN_Data* dataGame = nullptr;
    CN_HandTutorial* handTutorial = nullptr;

    void Setup(bool ads, bool replay);
    void LoadLevel(int level);
    void OnReplayGame() { Setup(false, true); }
    void OnPreviousMovementShow();
    void OnShowHint();
    // The win popup's next: the following level (396 stays 396).
    void NextLevel();
    static bool CheckSafeConnect(Vec2 pos1, Vec2 pos2);
    void CheckWin();

    // Skins: stores both choices and tells the screens.
    void SetSkin(const std::string& skin, const std::string& background);
    const Skin* GetSkinButton(const std::string& skin) const;
    void ApplyBackground();

    // Where the cell at grid (x, y) stands in the world for the level in play.
    Vec3 CellPosition(int x, int y) const;
    // The cell under a world point, nullptr when none.
    CN_Point* TouchedPoint(Vec2 world) const;
    int IndexOf(const CN_Point* point) const;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    // The step rule on a touched cell other than the chain's end; true when the chain grew.
    bool TryStep(CN_Point* c);
    void MovePulse(int from, int to);
    Routine WaitForWin();
    void FitBackground();
    void FitCamera();
    int fittedWidth_ = -1, fittedHeight_ = -1;
};

}  // namespace Velmora::ChainsNumber
