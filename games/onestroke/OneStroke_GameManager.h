#pragma once
// The One Stroke manager: starts levels, turns the finger into steps of the stroke under the
// step rule (games/onestroke/rules/OneStroke_Board), keeps the undo stack, the hint loop, the
// win and the saved progress. The board's table is the rule; the manager keeps the pins, the
// badges and the stroke line in step with it.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "games/onestroke/OneStroke_BallAgent.h"
#include "games/onestroke/rules/OneStroke_Board.h"
#include "games/onestroke/rules/OneStroke_Level.h"
#include "games/onestroke/rules/OneStroke_LevelLoader.h"
#include "platform/event.h"
#include "platform/object.h"
#include "platform/render.h"

namespace Velmora::OneStroke {

class OneStroke_UIController;

inline constexpr const char* kSceneName = "One Stroke";
inline constexpr const char* kAnalyticsName = "One_Stroke";
inline constexpr int kWinCoins = 100;
inline constexpr int kWinBonusCoins = 35;

// The three sprites of the level buttons.
struct OneStroke_Data {
    SpritePtr btnLockedSprite, btnPassedSprite, btnCurrentSprite;
    static const OneStroke_Data& Shipped();
};

class OneStroke_GameManager : public Component {
  public:
    static inline OneStroke_GameManager* Instance = nullptr;

    static inline int AllLevel = kShippedLevelCount;
    static constexpr const char* GameName = "OneStroke";
    static constexpr const char* LevelUnlock_KEY = "OneStroke Unlocked";
    static constexpr const char* HintCount_KEY = "OneStroke HintCount";
    static inline int pLevel = 1;
    static inline int LevelUnlock = 0;
    static inline int hintCount = 5;
    static inline Event<> GameWinEvent;  // `OnWinGame`: every marker of the level pulses

    static int LevelCurrent() { return pLevel; }
    static void SetLevelCurrent(int v);
    static int HintCount() { return hintCount; }
    static void SetHintCount(int v);
    // First run writes the three keys; then the game opens the highest unlocked level.
    static void LoadData();
    static int ConvertStringToNumber(const std::string& id);

    // ---- authored ----
    OneStroke_UIController* ui = nullptr;
    const OneStroke_Data* data = nullptr;
    LineRenderer* mainLr = nullptr;     // the stroke
    Transform* handTutorial = nullptr;  // the hint hand (world space)
    float speedMoveTutorial = 5.f;      // world units per second
    int levelDir = 0, levelRepeat = 0;  // levels whose tutorial popups open

    // ---- run-time model ----
    std::map<std::string, OneStroke_BallAgent*> listBalls;
    std::vector<Edge> edges;
    OneStroke_Board board;  // the pair-count table `repeatList` and the undo stack `actions`
    OneStroke_RepeatBox* repeatBoxes[kTableSize][kTableSize] = {};
    std::optional<OneStroke_Level> levelMain;
    std::string loadError;  // why the current level shows no figure
    OneStroke_BallAgent* current = nullptr;
    bool IsWin = false;
    bool isClickUI = false;
    bool IsEndTutorial = true;
    bool hintRunning = false;
    float screenFactor = 1.6f;  // s of the level on screen

    void SetUp(bool ads, bool replay);
    void LoadLevel();
    // The step rule: whether the step from a to b was taken.
    bool CheckEdge(OneStroke_BallAgent* a, OneStroke_BallAgent* b);
    bool CheckWin();
    void UndoMovement();
    void ShowHint();
    void NextLevel();
    int repeatList(int i, int j) const { return board.Count(i, j); }
    // A press on a vertex: the first vertex of a stroke, or a step from `current` to it.
    void PressVertex(OneStroke_BallAgent* vertex);
    // The vertex marker under a world point, or null.
    OneStroke_BallAgent* VertexAt(Vec2 world) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    Routine HintLoop();
    Routine OpenWinPopup();
    void StartHintLoop();
    void AddPoint(Vec2 p);
    void MoveLastPoint(Vec2 p);
    void RemoveLastPoint();
    void ShowBadge(int i, int j);
};

}  // namespace Velmora::OneStroke
