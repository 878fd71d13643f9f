/*
 * Shows the tray that the rule state holds. MoveTileToPos or AddToRelease_ForADS takes in a tile,
 * SortTiles copies the tray's order and slides the row, and MergeCheck runs when the slide is
 * over. A triple plays one of three styles, each ending in Finish, which hides the tiles and calls
 * Board::ReleaseTripleTiles; without a triple, a full tray can lose the game. Board's
 * pendingChecks and pendingMerges are raised before these waits and lowered after them, which is
 * how Board::Settled knows the tray is busy.
 */
#include "games/tilemaster/GoalTarget.h"

#include <algorithm>

#include "ads/ADSManager.h"
#include "games/tilemaster/Board.h"
#include "games/tilemaster/UIController.h"
#include "hub/SoundManager.h"
#include "platform/random.h"
#include "platform/tweens_on.h"

namespace Velmora::Tilemaster {
namespace {

void PlayMergeSound() {
    if (SoundManager* s = SoundManager::Instance()) s->PlayVFX(s->Tilemaster_mergeTile);
}

}  // namespace

int GoalTarget::Slot() const {
    // The rule state's count can grow through AddNewSlot; SlotTotal serves only when there is no
    // board.
    return Board::Instance ? Board::Instance->play.GoalTray().Slot() : SlotTotal;
}

void GoalTarget::Start() {
    if (startPos) {
        const Vec3 p = startPos->position();
        current = {p.x - Board::CellSize, p.y, p.z};
    }
}

void GoalTarget::Clear() {
    for (Tile* t : tiles)
        if (t) Tweens::Kill(&t->transform());
    tiles.clear();
    currentSlot = 0;
    order = -200;
    // Finish uses a rotation of the tray as its timer, so killing it keeps an old merge from
    // ending inside the new level.
    Tweens::Kill(&transform());
    transform().localRotation = 0;
    if (AddNewSlotBtn) AddNewSlotBtn->SetActive(true);
    if (extraSlotWell) extraSlotWell->SetActive(false);
}

bool GoalTarget::CheckLose() const {
    return Board::Instance && Board::Instance->play.GoalTray().Count() < Slot();
}

Vec2 GoalTarget::GetNextPos(int slot) const {
    const Vec2 start = startPos ? startPos->anchoredPosition : Vec2{0, 0};
    // Slots lie one CellSize apart: with 110, slot 0 is at the start and slot 3 is 330 to its
    // right.
    return start + Vec2{slot * Board::CellSize, 0};
}

bool GoalTarget::CheckCanGroup3Tiles(Tile* tile) const {
    return Board::Instance && Board::Instance->play.GoalTray().CheckCanGroup3Tiles(tile->ID);
}

void GoalTarget::SyncTiles() {
    Board* b = Board::Instance;
    // Rebuilt from the rule state each time, so the row on screen follows the tray's own order.
    tiles.clear();
    if (!b) return;
    for (const TrayTile& t : b->play.GoalTray().Tiles())
        if (Tile* tile = b->TileAt(t.tile)) tiles.push_back(tile);
}

void GoalTarget::MoveTileToPos(Tile* tile, bool ads) {
    tile->transform().SetParent(&transform(), true);
    // The delay equals the 0.1 s pop that Board::TakeOff has just started on the same scale.
    Tw::Scale(tile->transform(), Vec3{1, 1, 1}, 0.1f)->SetDelay(0.1f);
    tile->order = order;
    order += 2;
    tile->isLocked = true;
    SortTiles(tile, ads);
    currentSlot += 1;
}

void GoalTarget::AddToRelease_ForADS(Tile* tile) {
    tile->transform().SetParent(&transform(), true);
    Tw::Scale(tile->transform(), Vec3{1, 1, 1}, 0.1f)->SetDelay(0.1f);
    tile->order = order;
    order += 2;
    tile->isLocked = true;
    SortTiles(tile, true);
    currentSlot += 1;
}

void GoalTarget::SortTiles(Tile* tile, bool ads) {
    // The rule state has placed the tile already (its kind's insertion place); lay the tray out.
    const bool triple = Board::Instance && Board::Instance->play.GoalTray().CountOfKind(tile->ID) % 3 == 0;
    SyncTiles();
    // When the tile's kind count is a multiple of three a merge is expected, and
    // Board::ReleaseTripleTiles refreshes the button after it.
    if (!triple && Board::Instance && Board::Instance->ui) Board::Instance->ui->CheckPutbackButton();
    if (Board::Instance) ++Board::Instance->pendingChecks;
    Layout(0.3f, [this, ads] {
        if (Board::Instance) --Board::Instance->pendingChecks;
        MergeCheck(ads);
    });
}

void GoalTarget::Layout(float seconds, std::function<void()> then) {
    SequencePtr seq = Tweens::NewSequence();
    // The completion callback uses this panel, so the sequence is tied to its life.
    seq->SetLink(AliveToken());
    bool any = false;
    for (size_t i = 0; i < tiles.size(); ++i) {
        Tile* t = tiles[i];
        t->transform().SetSiblingIndex(static_cast<int>(i) + 4);
        TweenPtr move = Tw::AnchorPos(t->transform(), GetNextPos(static_cast<int>(i)), seconds);
        // The first move is appended and the others join it, so the whole row slides together.
        if (!any)
            seq->Append(move);
        else
            seq->Join(move);
        any = true;
    }
    // An empty row waits just as long, so the callback still runs after the same time.
    if (!any) seq->AppendInterval(seconds);
    if (then) seq->OnComplete(std::move(then));
}

void GoalTarget::MergeCheck(bool ads) {
    Board* b = Board::Instance;
    if (!b) return;
    const std::optional<TrayTriple> triple = b->play.MergeCheck();
    if (triple) {
        Tile* left = b->TileAt(triple->left);
        Tile* center = b->TileAt(triple->center);
        Tile* right = b->TileAt(triple->right);
        // The row is read again and three places are given up before the animation starts; Finish
        // closes the gap afterwards.
        SyncTiles();
        currentSlot = std::max(0, currentSlot - 3);
        if (!left || !center || !right) return;
        ++b->pendingMerges;
        switch (Random::Range(0, 3)) {
            case 0:
                StyleDisapear_Merge0(left, right, center, triple->mergIndex);
                break;
            case 1:
                StyleDisapear_Merge1(left, right, center, triple->mergIndex);
                break;
            default:
                StyleDisapear_Merge2(left, right, center, triple->mergIndex);
                break;
        }
        return;
    }
    SyncTiles();
    Layout(0.3f);
    // Tiles from Board::ReleaseSomeTiles arrive with ads set, so their check cannot open the lose
    // popup.
    if (b->play.GoalTray().Count() >= Slot() && !ads && !b->play.IsWon() && b->ui && b->ui->loseUI)
        b->ui->loseUI->OnShow();
}

void GoalTarget::PlayEffects(int type, Tile* a, Tile* b, Tile* c) {
    PoolingSystem* pool = PoolingSystem::Instance();
    for (Tile* t : {a, b, c}) {
        Kit::UIParticleBurst* e = pool->GetEffect(type);
        if (!e) continue;
        // Placed under the tray's parent and over its tile before it is switched on, so the burst
        // does not start somewhere else.
        e->transform().SetParent(transform().parent(), false);
        e->transform().SetAsLastSibling();
        e->transform().SetPosition(t->transform().position());
        e->gameObject->SetActive(true);
        e->Play();
    }
}

void GoalTarget::Finish(Tile* left, Tile* right, Tile* center) {
    // The tray's rotation to zero serves as a 0.2 s timer.
    Tw::Rotate(transform(), 0, 0.2f)->OnComplete([this, left, right, center] {
        Layout(0.3f);
        for (Tile* t : {left, right, center}) {
            Tweens::Kill(&t->transform());
            t->gameObject->SetActive(false);
        }
        if (Board* b = Board::Instance) {
            // Lowered before the call, so that code reached from a win no longer counts this merge
            // as running.
            --b->pendingMerges;
            b->ReleaseTripleTiles();
        }
    });
}

void GoalTarget::StyleDisapear_Merge0(Tile* left, Tile* right, Tile* center, int mergIndex) {
    const Vec2 to = GetNextPos(mergIndex);
    Tw::AnchorPos(left->transform(), to, 0.3f);
    // Only one of the equally long moves carries the completion, so Finish runs once per merge.
    Tw::AnchorPos(right->transform(), to, 0.3f)->OnComplete([this, left, right, center] {
        for (Tile* t : {left, right, center}) Tw::Scale(t->transform(), Vec3{1.2f, 1.2f, 1}, 0.15f);
        PlayEffects(0, left, right, center);
        PlayMergeSound();
        Finish(left, right, center);
    });
}

void GoalTarget::StyleDisapear_Merge1(Tile* left, Tile* right, Tile* center, int mergIndex) {
    // All three tiles meet 200 above the merge slot.
    const Vec2 to = GetNextPos(mergIndex) + Vec2{0, 200};
    Tw::AnchorPos(left->transform(), to, 0.3f);
    Tw::AnchorPos(center->transform(), to, 0.3f);
    Tw::AnchorPos(right->transform(), to, 0.3f)->OnComplete([this, left, right, center] {
        for (Tile* t : {left, right, center}) Tw::Scale(t->transform(), Vec3{1.2f, 1.2f, 1}, 0.15f);
        PlayMergeSound();
        PlayEffects(1, left, right, center);
        Finish(left, right, center);
    });
}

void GoalTarget::StyleDisapear_Merge2(Tile* left, Tile* right, Tile* center, int mergIndex) {
    (void)mergIndex;
    // The tiles shrink where they stand, so this style needs no slot position.
    Tw::Scale(left->transform(), Vec3{0, 0, 1}, 0.3f);
    Tw::Scale(center->transform(), Vec3{0, 0, 1}, 0.3f);
    Tw::Scale(right->transform(), Vec3{0, 0, 1}, 0.3f)->OnComplete([this, left, right, center] {
        PlayMergeSound();
        PlayEffects(2, left, right, center);
        Finish(left, right, center);
    });
}

void GoalTarget::AddNewSlot() {
    auto reward = [this] {
        Board* b = Board::Instance;
        // The board is looked up when the reward arrives, not when the ad is asked for. Once the
        // tray has more than SlotTotal slots, another reward adds nothing.
        if (!b || b->play.GoalTray().Slot() > SlotTotal) return;
        b->play.AddNewSlot();
        if (AddNewSlotBtn) AddNewSlotBtn->SetActive(false);
        if (extraSlotWell) extraSlotWell->SetActive(true);
    };
    if (!ADSManager::ads) return;
    if (!ADSManager::ads->ShowRewardedAd(reward, true, false)) {
        if (Board::Instance && Board::Instance->ui && Board::Instance->ui->noads)
            Board::Instance->ui->noads->OnShow();
    }
}

}  // namespace Velmora::Tilemaster
