/*
 * Runs one game: tiles leave the board for the tray, merge in threes, and can be put back or
 * pulled in by an aid. Pick only moves a tile; the caller then calls MergeCheck, and
 * ReleaseTripleTiles once for each triple it returns, or uses PickAndSettle to do it all. The tile
 * flags, the matrix, the tray and the list of movements describe the same tiles, so a move has to
 * update them together.
 */
#include "games/tilemaster/rules/TilePlay.h"

#include <algorithm>

namespace Velmora::Tilemaster {

// The matrix is copied from layout_, not from the moved-from parameter, so layout_ must be
// declared before matrix_ in the class.
TilePlay::TilePlay(TileLayout layout, std::vector<int> kinds, int levelCurrent)
    : layout_(std::move(layout)), matrix_(layout_.Full()) {
    tiles_.resize(layout_.Count());
    for (int i = 0; i < layout_.Count(); ++i) {
        tiles_[i].ID = i < static_cast<int>(kinds.size()) ? kinds[i] : 0;
        tiles_[i].place = layout_.Place(i);
    }
    for (int i = 0; i < TileCount(); ++i) Reveal(i);
    numberTiles_ = TileCount();
    tutorialLevel_ = levelCurrent <= 1 && TileCount() > 0;
    isTutorial_ = tutorialLevel_;
    // The tutorial starts at the last tile created; one past it names no tile.
    indexTutorial_ = TileCount() - 1;
}

// The first reason that applies is the one reported: a covered tile picked while the tray is full
// gives TrayFull, not Covered.
PickRefusal TilePlay::CheckPick(int tile) const {
    if (tile < 0 || tile >= TileCount()) return PickRefusal::NoSuchTile;
    const TileState& t = tiles_[tile];
    if (t.isLocked || t.IsReleased || t.merged) return PickRefusal::NotOnBoard;
    if (tray_.IsFull()) return PickRefusal::TrayFull;
    if (!t.IsShow) return PickRefusal::Covered;
    if (isTutorial_ && tile != indexTutorial_) return PickRefusal::NotTheTutorialTile;
    return PickRefusal::None;
}

void TilePlay::TakeOffBoard(int tile, std::vector<int>* revealed) {
    TileState& t = tiles_[tile];
    listMovements_.push_back(tile);
    t.IsReleased = true;
    // The cell is emptied before the tiles beneath go through Reveal, so the matrix no longer
    // holds this tile at that point. The revealed list receives each tile found beneath, even one
    // that another tile still covers.
    matrix_.Clear(t.place);
    for (const TilePlace& q : matrix_.PlacesUnder(t.place)) {
        const int under = matrix_.At(q);
        if (under == BoardMatrix::kNoCell) continue;
        Reveal(under);
        if (revealed) revealed->push_back(under);
    }
}

PickResult TilePlay::Pick(int tile) {
    PickResult r;
    r.refusal = CheckPick(tile);
    if (!r.accepted()) return r;
    TakeOffBoard(tile, &r.revealed);
    if (isTutorial_) {
        // ChangeNextTileTutorial: the hand walks back one tile, and leaves after the first.
        if (indexTutorial_ <= 0)
            isTutorial_ = false;
        else
            --indexTutorial_;
    }
    TileState& t = tiles_[tile];
    // Asked before the insert, while the tray does not yet hold this tile.
    r.formsTriple = tray_.CheckCanGroup3Tiles(t.ID);
    t.isLocked = true;
    r.trayIndex = tray_.Insert({tile, t.ID});
    return r;
}

std::optional<TrayTriple> TilePlay::MergeCheck() {
    auto triple = tray_.TakeTriple();
    // Marking the tiles merged is what stops Putback from returning them. The count of remaining
    // tiles changes only in ReleaseTripleTiles.
    if (triple)
        for (int tile : {triple->left, triple->center, triple->right}) tiles_[tile].merged = true;
    return triple;
}

bool TilePlay::ReleaseTripleTiles() {
    numberTiles_ -= 3;
    currentTotalDestroyTiles_ += 3;
    return numberTiles_ <= 0;
}

bool TilePlay::CanPutBack() const {
    if (listMovements_.empty()) return false;
    // Only the latest movement counts: once that tile has merged, nothing can be put back, even if
    // earlier picks still sit in the tray.
    const TileState& t = tiles_[listMovements_.back()];
    return t.IsReleased && !t.merged && tray_.Contains(listMovements_.back());
}

std::optional<int> TilePlay::Putback() {
    if (!CanPutBack()) return std::nullopt;
    const int tile = listMovements_.back();
    listMovements_.pop_back();
    TileState& t = tiles_[tile];
    tray_.Remove(tile);
    matrix_.Set(t.place, tile);
    t.IsReleased = false;
    t.isLocked = false;
    // The returned tile may cover others again, so the whole board is refreshed.
    for (int i = 0; i < TileCount(); ++i)
        if (!tiles_[i].IsReleased) Reveal(i);
    // On level 1 the hand returns to the tile put back, which is the one it asks for again:
    // otherwise the returned tile could never be picked and the level never won.
    if (tutorialLevel_) {
        isTutorial_ = true;
        indexTutorial_ = tile;
    }
    return tile;
}

std::vector<int> TilePlay::ReleaseSomeTiles(int enough) {
    std::vector<int> pulled;
    std::vector<int> kinds;
    // The kinds are copied out first because the loop below inserts into the tray.
    for (const TrayTile& t : tray_.Tiles())
        if (std::find(kinds.begin(), kinds.end(), t.kind) == kinds.end()) kinds.push_back(t.kind);
    int handled = 0;
    for (int kind : kinds) {
        if (handled >= enough) break;
        const int have = tray_.CountOfKind(kind);
        std::vector<int> onBoard;
        for (int i = TileCount() - 1; i >= 0; --i)
            if (tiles_[i].ID == kind && !tiles_[i].IsReleased) onBoard.push_back(i);
        // Visible tiles come first, and within each group the higher numbers, which lie on upper
        // layers. Covered tiles can still be pulled, since CheckPick is not consulted.
        std::stable_partition(onBoard.begin(), onBoard.end(), [&](int i) { return tiles_[i].IsShow; });
        // One in the tray needs 2 more, two need 1, and three need none. A kind with too few tiles
        // left on the board is skipped and adds nothing to handled.
        const int need = std::max(0, 3 - have % 3) % 3;
        if (static_cast<int>(onBoard.size()) < need) continue;
        for (int n = 0; n < need; ++n) {
            const int tile = onBoard[n];
            TakeOffBoard(tile, nullptr);
            tiles_[tile].isLocked = true;
            tray_.Insert({tile, kind});
            pulled.push_back(tile);
        }
        // Counts the tiles that were already in the tray, not those pulled: with enough = 3 and a
        // tray of A A B, A brings it to 2, so B is completed as well.
        handled += have;
    }
    for (int i = 0; i < TileCount(); ++i)
        if (!tiles_[i].IsReleased) Reveal(i);
    return pulled;
}

bool TilePlay::PickAndSettle(int tile) {
    // A refused pick changes nothing. After an accepted one the loop runs until the tray yields no
    // more triples.
    if (!Pick(tile).accepted()) return false;
    while (MergeCheck()) ReleaseTripleTiles();
    return true;
}

}  // namespace Velmora::Tilemaster
