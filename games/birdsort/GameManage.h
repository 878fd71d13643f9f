#pragma once
// The level's manager: builds the branches and birds (from the level file or a generated deal),
// sets up the level's features, turns taps into the rule's outcomes (BirdSortPlay) and those into
// flights, outlines, marks, sounds and the win; undo and the extra branch.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "games/birdsort/ChimElement.h"
#include "games/birdsort/rules/BirdSortPlay.h"
#include "games/birdsort/rules/GameLevelData.h"
#include "games/birdsort/rules/NewTypeTable.h"
#include "platform/event.h"
#include "platform/ui.h"

// The feature table, one for the whole app (the first made stays across scene loads).
class NewTypeGame : public Velmora::Component {
  public:
    static inline NewTypeGame* Instance = nullptr;
    NewTypeTable table;
    void Awake() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    const std::vector<WhatNewOnBranch>& newBranch() const { return table.newBranch; }
};

class GameManage : public Velmora::Component {
  public:
    static inline GameManage* Instance = nullptr;
    static inline Velmora::Event<> OnGameWin;
    static inline Velmora::Event<> onFirstFillBranch;

    struct IDGened {
        int idGened = 0;
        int branch = 0;
    };

    int pLevel = 1;
    GameLevelData levelCurrent;
    std::vector<CanhCayControl*> canhCays;
    Velmora::Transform* leftSide = nullptr;
    Velmora::Transform* rightSide = nullptr;
    bool isLevel1 = false, isLevel2 = false;
    std::vector<int> idHaven, idGenerate;
    std::vector<IDGened> IDGeneds;

    Velmora::Template boomPrefaps;
    Bird_Boom* boomCurrent = nullptr;
    bool isLevelBoom = false;
    Velmora::Button* btAddBranch = nullptr;

    // The rule's state: the board, the selection (previosChoose) and the undo records.
    BirdSortPlay play;
    // Why the level could not be built; empty when it was.
    std::string buildError;
    bool built = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Match2();
    void LoadLevel();
    void GenerateBranch();
    void AutoGenLevel();
    void InitNewGameType();

    // The tap handler of a branch.
    void OnTap(CanhCayControl* b);
    void CheckWin();
    void YouWin();
    bool BackRewind();
    bool CanRewind() const { return play.CanRewind(); }
    void AddBranchManage();
    void OnXetDauLevel2(int xetID, CanhCayControl* canhs);
    void TatAllDau();
    void OpenBoom();

    CanhCayControl* previosChoose() const {
        return play.previosChoose >= 0 && play.previosChoose < static_cast<int>(canhCays.size())
                   ? canhCays[play.previosChoose]
                   : nullptr;
    }
    const std::vector<BirdSortMovement>& listMovements() const { return play.listMovements; }
    // Birds on their way to a perch (a move or an undo), or a full branch about to take off.
    bool AnyFlight() const;
    float ScreenRightX() const;
    float ScreenTopY() const;

  private:
    CanhCayControl* NewBranch();
    void PlaceBranches(bool risingAfterEach);
    void Outline(CanhCayControl* b, bool on, bool topGroupOnly);
    void FlyAlong(ChimElement* chim, CanhCayControl* to);
    void CheckChimFlyAway(const BirdSortMoveResult& move, std::vector<ChimElement*> birds, bool fromRight);
    void FlyAway(const BirdSortMoveResult& move, const std::vector<ChimElement*>& birds, bool fromRight);
    bool Fail(const std::string& why);
    int pendingFlyAways_ = 0;
};
