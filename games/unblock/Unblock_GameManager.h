#pragma once
// The Unblock game manager: level progress and its preference keys, the level start (banner,
// analytics, interstitials, building the lot, the fly-in, the tutorial scripts), the pointer
// input that picks and releases cars, the tutorial hand, and the buttons that change level.
#include <memory>
#include <string>
#include <vector>

#include "games/unblock/Unblock_Car.h"
#include "games/unblock/rules/Unblock_Board.h"
#include "games/unblock/rules/Unblock_CarMap.h"
#include "games/unblock/rules/Unblock_Map.h"
#include "platform/object.h"
#include "platform/render.h"
#include "platform/routine.h"

namespace Velmora::Unblock {

class UnBlock_UIController;

class Unblock_GameManager : public Component {
  public:
    // One tutorial step: a car, where it stood and where the player must put it, and the ghost
    // that shows the target.
    class Movement {
      public:
        Movement(Unblock_GameManager& manager, Unblock_Car* car, int tarX, int tarY);
        Unblock_Car* car = nullptr;
        int oriX = 0, oriY = 0;
        int tarX = 0, tarY = 0;
        GameObject* hintTarget = nullptr;

        Vec2 GetTarget() const;       // the ghost's centre
        Vec2 GetNowPosition() const;  // the car's centre
        void ShowTutorial(Unblock_GameManager& manager);
    };

    static constexpr const char* LevelKEY = "Unblock LEVEL";
    static constexpr const char* kFirstRunKey = "Unblock-game";
    static constexpr const char* kGameName = "Unblock";
    static constexpr int WIDTH = 6;
    static constexpr int HEIGHT = 6;
    static constexpr int kLastLevel = 2000;

    static inline int levelCurrent = 1;
    static inline int levelMax = 1;
    static inline Board board{};
    static inline bool isShowRate = false;

    // Writing the current level raises the stored highest level when it is passed.
    static int LevelCurrent() { return levelCurrent; }
    static void SetLevelCurrent(int level);
    // Writing the highest level stores it under "Unblock LEVEL" at once.
    static int LEVELMAX() { return levelMax; }
    static void SetLEVELMAX(int level);

    static Unblock_GameManager* Instance();

    // Authored.
    SpritePtr t1, t2, t3, t4, t5;
    float sizeOfOneUnit = 1.8f;
    GameObject* handTutorial = nullptr;
    float speedHandTutorial = 2.f;
    UnBlock_UIController* ui = nullptr;
    Transform* winCanvas = nullptr;  // the canvas that holds the win popup (the rate prompt goes there)

    // Run time.
    std::unique_ptr<Unblock_Map> map;
    Unblock_CarMap levelMap;  // the decoded level; the cars' positions point into it
    std::vector<Unblock_Car*> listCars;
    std::vector<std::unique_ptr<Movement>> movementsTutorial;
    Unblock_Car* selected = nullptr;
    Vec2 lastPos{};
    bool mainCarLeaving = false;  // the win exit has begun: no more picks this level

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetUp(bool ads, bool replay);
    void Clear();

    static FreeRange GetLeftRightUpDown(int x, int y, Unblock_Car::TYPE type, int length);
    Movement* GetNowMovement() const;
    void DeleteFirstMovementInTutorial();
    Routine WaitForStartTutorial(float delay);

    // World position of the bottom-left corner of a cell.
    Vec2 CellCorner(int x, int y) const;
    SpritePtr SpriteOfKind(int kind) const;

    // The buttons that change level.
    void OnWinNext();
    void OnWinReplay();
    void OnWinVideo();
    void OnRestart();
    void OnSkip();

    // While a picked car is held: the anchor the release would give now (none when nothing is
    // held). The ghost of the car is drawn there.
    bool PreviewAnchor(Cell& anchor) const;
    GameObject* dragGhost = nullptr;

    // Called by a car when the main car has driven out.
    void OnMainCarOut();

  private:
    void BuildLot();
    void FlyIn();
    void StartTutorial();
    void UpdateHand();
    void ReadPointer();
    void DestroyGhosts();
    void ShowBarWithoutALevel();
    void UpdateDragGhost();

    RoutineId tutorialRoutine_ = 0;
    static inline Unblock_GameManager* instance_ = nullptr;
};

}  // namespace Velmora::Unblock
