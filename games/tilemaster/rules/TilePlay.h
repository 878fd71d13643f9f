#pragma once
// One dealt level in play, without any scene: the board's tiles and grid, the tray, the picks
// in order (for put-back), the tiles still to clear and level 1's tutorial walk. The board
// component drives this and animates what it reports; the robot and the tests drive it alone.
#include <optional>
#include <vector>

#include "games/tilemaster/rules/BoardMatrix.h"
#include "games/tilemaster/rules/TileLayout.h"
#include "games/tilemaster/rules/Tray.h"

namespace Velmora::Tilemaster {

struct TileState {
    int ID = 0;  // picture kind
    TilePlace place;
    bool IsShow = false;      // uncovered: drawn white, pickable
    bool IsReleased = false;  // taken off the board
    bool isLocked = false;    // in the tray
    bool merged = false;      // left the tray in a triple (its object is deactivated)
};

enum class PickRefusal { None, NoSuchTile, NotOnBoard, TrayFull, Covered, NotTheTutorialTile };

struct PickResult {
    PickRefusal refusal = PickRefusal::None;
    bool accepted() const { return refusal == PickRefusal::None; }
    int trayIndex = -1;         // where it went in the tray
    bool formsTriple = false;   // two of its kind were in the tray before it
    std::vector<int> revealed;  // tiles beneath whose cover was re-evaluated
};

class TilePlay {
  public:
    TilePlay() = default;
    // `kinds` holds one picture kind per tile in creation order. Level 1 plays its tutorial.
    TilePlay(TileLayout layout, std::vector<int> kinds, int levelCurrent);

    const TileLayout& Layout() const { return layout_; }
    const BoardMatrix& matrix() const { return matrix_; }
    int TileCount() const { return static_cast<int>(tiles_.size()); }
    const TileState& Tile(int tile) const { return tiles_[tile]; }
    const Tray& GoalTray() const { return tray_; }
    const std::vector<int>& listMovements() const { return listMovements_; }
    // Tiles still to clear; the level is won when it reaches 0.
    int numberTiles() const { return numberTiles_; }
    int currentTotalDestroyTiles() const { return currentTotalDestroyTiles_; }
    bool IsWon() const { return numberTiles_ <= 0; }

    // Tutorial of level 1: only `TutorialTile()` is accepted, walking the tiles backwards from
    // the last created one. -1 once it has walked past the first tile.
    bool IsTutorial() const { return isTutorial_; }
    int TutorialTile() const { return isTutorial_ ? indexTutorial_ : -1; }

    // Whether a click on `tile` would be accepted, and why not.
    PickRefusal CheckPick(int tile) const;
    // Takes the tile off the board into the tray, at its kind's place (the merge check is
    // separate: the board runs it once the tray's layout has moved).
    PickResult Pick(int tile);
    // The merge check: takes the first three alike out of the tray; nothing when none stand
    // side by side. The cleared tiles count once ReleaseTripleTiles runs.
    std::optional<TrayTriple> MergeCheck();
    // Counts a cleared triple; true when that cleared the board (the win).
    bool ReleaseTripleTiles();
    // The loss as the merge check sees it after finding no triple: every slot taken.
    bool TrayIsFull() const { return tray_.IsFull(); }

    // Put-back: possible when the last pick is still in the tray.
    bool CanPutBack() const;
    // Returns the last picked tile to its cell; nothing when it cannot go back.
    std::optional<int> Putback();
    // The extra slot: 8 instead of 7 until the next build. False when already taken.
    bool AddNewSlot() { return tray_.AddSlot(); }

    // Revive: for the tray's kinds in tray order, pulls that kind's tiles still on the board
    // (uncovered ones first, then from the top down) into the tray until the kind holds three,
    // until the kinds handled held at least `enough` tray tiles. Each pulled tile leaves the
    // board as a pick does. Returns the pulled tiles in order; the caller runs a merge check
    // for each (they do not lose: the tray may hold more than its slots meanwhile).
    std::vector<int> ReleaseSomeTiles(int enough = 5);

    // For the solver and the tests: a pick with its merge check and count at once. Returns
    // false when the pick is refused.
    bool PickAndSettle(int tile);
    // True when the tray is full after settling (the lose panel would show).
    bool IsLost() const { return !IsWon() && tray_.IsFull(); }

  private:
    void TakeOffBoard(int tile, std::vector<int>* revealed);
    void Reveal(int tile) { tiles_[tile].IsShow = matrix_.IsUncovered(tiles_[tile].place); }

    TileLayout layout_;
    BoardMatrix matrix_;
    std::vector<TileState> tiles_;
    Tray tray_;
    std::vector<int> listMovements_;
    int numberTiles_ = 0;
    int currentTotalDestroyTiles_ = 0;
    bool tutorialLevel_ = false;
    bool isTutorial_ = false;
    int indexTutorial_ = -1;
};

}  // namespace Velmora::Tilemaster
