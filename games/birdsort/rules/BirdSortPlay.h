#pragma once
// The play state of one level: the board, the selected branch and the undo records, with the tap
// rule (OnSelectedAction), undo (BackRewind), the extra branch and the level-2 marks. The scene
// calls these and turns each outcome into outlines, flights, sounds and log lines.
#include <string>
#include <vector>

#include "games/birdsort/rules/BirdSortBoard.h"
#include "games/birdsort/rules/BirdSortMovement.h"

enum class BirdSortTap {
    Locked,       // the branch is locked: ignored
    CagedTop,     // nothing selected and the top bird is caged: ignored
    Empty,        // nothing selected and the branch is empty: nothing selected
    Selected,     // nothing was selected: the branch is now
    SelfTouch,    // the selected branch again: deselected
    FullChange,   // another, full branch: the selection moves to it
    OtherChange,  // another branch with another kind on top: the selection moves to it
    Moved,        // birds moved from the selected branch onto this one
    NothingMoved  // a move with nothing to carry (the selected branch's top bird is caged)
};

struct BirdSortTapOutcome {
    BirdSortTap kind = BirdSortTap::Empty;
    int previous = -1;        // the selection before the tap
    int selected = -1;        // the selection after it
    BirdSortMoveResult move;  // for Moved
    bool won = false;         // for Moved: the last bird left the branches
    const char* log = "";     // the log line the tap writes, if any
};

// The mark a level-2 branch shows while another branch is being considered.
enum class BirdSortMark { None, Same, Different };

inline constexpr const char* kBirdSortWinLog = "-----------! YOU WIN GAME !-------------";

class BirdSortPlay {
  public:
    BirdSortPlay() = default;
    explicit BirdSortPlay(const BirdSortBoard& board) : board(board) {}

    BirdSortBoard board;
    int previosChoose = -1;
    std::vector<BirdSortMovement> listMovements;

    // Sets up the level's features from the table (InitNewGameType); returns the log lines.
    std::vector<std::string> InitNewGameType(const NewTypeTable& table, int level);

    // The tap on branch `b` (OnSelectedAction). A completed branch empties the undo records at
    // once: its birds have left, and no earlier move may be undone into their place.
    BirdSortTapOutcome OnSelectedAction(int b);
    // The openings when the birds of a completed branch take off.
    BirdSortOpening OnChimsFlyAway(const BirdSortMoveResult& move);

    // Undoes the newest record (BackRewind). Nothing changes, and false is returned, when there is
    // no record or its birds are no longer there.
    bool BackRewind(BirdSortMovement* undone = nullptr);
    bool CanRewind() const;

    // AddBranchManage: one more empty branch.
    bool AddBranchManage() { return board.AddBranch(); }

    // OnXetDauLevel2: the mark of every branch while `except` (with top kind `xetID`) is considered.
    std::vector<BirdSortMark> Marks(int xetID, int except) const;
};
