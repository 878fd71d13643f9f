#pragma once
// The scene's game manager: where the player's level comes from and how it advances, the set-up
// of a level (tubes from the pool, laid out by the layout rule), the tap rule turned into ball
// motion, the move record with its free undo, the extra tube bought with a video, the win test
// and the skins in use.
//
// The rules' play state (SortBall_Play) is the truth; the tubes' ball stacks follow it at the
// moment a move is recorded, before the ball has flown. A tap or an undo that comes while a ball
// is still in the air therefore acts on the stacks as recorded, and the ball is simply sent on
// from wherever it is.
#include <string>
#include <vector>

#include "games/sortball/SortBall_Data.h"
#include "games/sortball/rules/SortBall_Layout.h"
#include "games/sortball/rules/SortBall_LevelGame.h"
#include "games/sortball/rules/SortBall_Movement.h"
#include "games/sortball/rules/SortBall_Play.h"
#include "platform/event.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace Velmora::SortBall {

class SortBall_TubeAgent;
class SortBall_BallAgent;

inline constexpr const char* kGameKey = "Sortball";
inline constexpr const char* kLevelKey = "Sortball level";
inline constexpr const char* kBallSkinKey = "Sortball ball skin";
inline constexpr const char* kBallSkinUnlockKey = "Sortball ball skin unlock ";
inline constexpr const char* kBackgroundSkinKey = "Sortball background skin";
inline constexpr const char* kBackgroundSkinUnlockKey = "Sortball background skin unlock ";
inline constexpr const char* kAnalyticsName = "Sort_Ball";
inline constexpr int kWinCoins = 35;
inline constexpr float kWinPopupDelay = 1.3f;

class SortBall_GameManager : public Component {
  public:
    using Movement = SortBall::Movement;

    static inline SortBall_GameManager* Instance = nullptr;
    static inline int pLevel = 1;
    static inline int levelUnlocked = 1;
    static inline SortBall_TubeAgent* previousChoose = nullptr;
    static inline Event<const std::string&> BallChangeSkin;

    // LevelCurrent: entering a level beyond the highest reached unlocks it (capped at AllLevel).
    static int LevelCurrent() { return pLevel; }
    static void SetLevelCurrent(int v);
    static int LevelUnlock() { return levelUnlocked; }
    static void SetLevelUnlock(int v);
    static int AllLevelCount();

    SortBall_LevelGame levelCurrent;
    std::vector<SortBall_TubeAgent*> listTubes;
    float padding_top = 0.7f;
    float heighOfTube = 1.4f;
    int AllLevel = 650;
    std::string ballSkin = "Default";
    std::string backgroundSkin = "Default";
    SortBall_Data* data = nullptr;

    // Authored references.
    SpriteRenderer* background = nullptr;
    UIImage* backgroundWinUI = nullptr;
    Text* tutorialHeader = nullptr;

    // The rules' view of the level in play, and whether its win has been seen.
    SortBall_Play play;
    bool won = false;
    // The reason the last set-up stopped, empty when it completed.
    std::string setUpError;

    const std::vector<Movement>& listMovements() const { return play.Movements(); }

    void SetUp(bool canRequestADS, bool replay);
    bool LoadLevel();
    void ClearTubes();
    void GenerateTube();
    float GetMin() const;
    void LayoutTubes();
    void ChangeSkinGame(const std::string& skin);
    void ChangeBackgroundSkinGame(const std::string& skin);

    // Input from a tube's tap (its feedback and tutorial gate already done).
    void OnTubeTapped(SortBall_TubeAgent* tube);
    void AddMovement(const Movement& movement);
    void BackRewind();
    void AddTube();
    void AddTubeManager();
    void CheckWin();
    // A ball finished its flight onto `tube`.
    void OnBallLanded(SortBall_TubeAgent* tube);

    // Skins: stored choice and unlocks.
    static void SetSkin(const std::string& skinName);
    static void SetSkinBackground(const std::string& skinName);
    static bool IsUnlockBallSkin(const std::string& skin);
    static bool IsUnlockBackgroundSkin(const std::string& skin);
    static std::string BallSkinCurrent();
    static std::string BackgroundSkinCurrent();

    // Motion of a ball: up to a tube's mouth, back into its slot, across to another tube.
    void LiftBall(SortBall_TubeAgent* tube);
    void DropBall(SortBall_TubeAgent* tube, SortBall_BallAgent* ball);
    void FlyBall(SortBall_BallAgent* ball, SortBall_TubeAgent* to);

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void UpdateCounter();
    // Sets the camera for that many tubes on this screen (the layout's size, grown on screens
    // taller than 9:16 so the widest row still fits across).
    void FitCamera(int tubeCount);
    PieceSize pieces_;                          // of every tube of the level (FitPieces)
    int fittedWidth_ = -1, fittedHeight_ = -1;  // the screen the camera was last fitted to
    void FitBackground();
};

}  // namespace Velmora::SortBall
