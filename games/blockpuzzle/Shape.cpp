/*
 * Builds an offered shape from pooled tiles and carries it through a drag. While it hovers,
 * SquareBoard's trigger contacts lower the tiles count and link tiles with squares. OnEndDrag
 * places the shape when the count is down to 0 and LinkAllTiles finds a square for each tile;
 * otherwise the shape returns to its slot. After a placement the tiles stay on the board and the
 * emptied shape can be reused.
 */
#include "games/blockpuzzle/Shape.h"

#include <algorithm>

#include "games/blockpuzzle/BoardManager.h"
#include "games/blockpuzzle/InventoryStored.h"
#include "games/blockpuzzle/PoolingSystem.h"
#include "games/blockpuzzle/ShapeTile.h"
#include "games/blockpuzzle/SquareBoard.h"
#include "games/blockpuzzle/StoredShape.h"
#include "games/blockpuzzle/UIController.h"
#include "games/blockpuzzle/rules/BoardGeometry.h"
#include "games/blockpuzzle/rules/Deal.h"
#include "hub/SoundManager.h"
#include "hub/Vibrator.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/tweens_on.h"

namespace Velmora::BlockFit {
namespace {

void Play(AudioClipPtr SoundManager::*clip) {
    // The member pointer picks which of the manager's clips to play; without a manager the game
    // stays silent.
    if (SoundManager* s = SoundManager::Instance()) s->PlayVFX(s->*clip);
}

}  // namespace

void Shape::OnEnable() {
    canDrag = true;
    isRelease = false;
    dragging = false;
    // Tiles still under it go back to the pool.
    std::vector<Transform*> children = transform().children();
    // Walks a copy of the child list, since SetParent takes children away from this transform
    // during the loop.
    for (Transform* child : children)
        if (ShapeTile* tile = child->gameObject->GetComponent<ShapeTile>()) {
            tile->gameObject->SetActive(false);
            if (PoolingSystem::Instance) child->SetParent(&PoolingSystem::Instance->transform(), false);
        }
    shapeTiles.clear();
}

void Shape::CreateShape(Transform* slot, bool isExactly) {
    (void)isExactly;
    BoardManager* board = BoardManager::Instance;
    const std::vector<ShapeData>* datas = board && board->storedShape ? &board->storedShape->datas : nullptr;
    if (!datas || datas->empty()) {
        Log::Error("Block Puzzle: no shape catalogue to deal from");
        return;
    }
    // Drawn against the squares occupied at this moment, which is why OnEndDrag settles the drop
    // and calls CheckFilledRow before it deals again.
    const int index = DrawShapeIndex(*datas, board->OccupiedGrid(), Random::Engine());
    shapeData = (*datas)[size_t(index)];
    parent = slot;
    transform().SetParent(slot, false);
    transform().localScale = {1, 1, 1};
    if (!canvas) canvas = gameObject->GetComponentInParent<Canvas>();
    transform().anchorMin = transform().anchorMax = transform().pivot = {0.5f, 0.5f};
    RequestShape(shapeData, shapeData.W, shapeData.H);
}

void Shape::CreateShape(Transform* slot, const ShapeData& data, bool canDragShape) {
    shapeData = data;
    parent = slot;
    transform().SetParent(slot, false);
    transform().localScale = {1, 1, 1};
    if (!canvas) canvas = gameObject->GetComponentInParent<Canvas>();
    transform().anchorMin = transform().anchorMax = transform().pivot = {0.5f, 0.5f};
    RequestShape(shapeData, shapeData.W, shapeData.H);
    // Has to follow RequestShape, whose own fit check would overwrite the caller's choice.
    SetCanDrag(canDragShape);
}

void Shape::RequestShape(const ShapeData& data, int, int) {
    for (const std::string& line : data.PrintData()) Log::Debug(line);
    canDrag = true;
    shapeTiles.clear();
    transform().sizeDelta = {400, 400};
    BoardManager* board = BoardManager::Instance;
    BoardGeometry geometry = board ? board->Geometry() : BoardGeometry{};
    PoolingSystem* pool = PoolingSystem::Instance;
    for (int i = 0; i < data.H; ++i)
        for (int j = 0; j < data.W; ++j) {
            if (!data.At(i, j) || !pool) continue;
            ShapeTile* tile = pool->GetTile();
            if (!tile) continue;
            tile->transform().SetParent(&transform(), false);
            // Activated before the next GetTile call, which would otherwise find this tile still
            // free. The shape link is set after this.
            tile->gameObject->SetActive(true);
            tile->transform().localScale = {1, 1, 1};
            if (board) board->PaintTile(*tile, data.color);
            tile->SetNativeSize();
            tile->transform().anchorMin = tile->transform().anchorMax =
                tile->transform().pivot = {0.5f, 0.5f};
            tile->transform().anchoredPosition = geometry.TilePosition(data.W, data.H, i, j);
            shapeTiles.push_back(tile);
            tile->shape = this;
            tile->X = j;
            tile->Y = i;
        }
    transform().anchoredPosition = {0, 0};
    // Squares take one off for each tile that enters them: a shape of 3 tiles starts at 3 and
    // reaches 0 once all three are counted.
    tiles = static_cast<int>(shapeTiles.size());
    ActiveShadow(true);
    CheckSafeShape();
    Transform* t = &transform();
    // A pooled shape may still have a scale tween from its last use; it would work against the one
    // from 0 to 0.5 started here.
    Tweens::Kill(t);
    t->localScale = {0, 0, 0};
    Tw::Scale(*t, kRestScale, 0.2f);
}

// Copies the occupied squares into a plain grid by their X and Y, then asks the rules whether the
// shape fits anywhere. The BlockFit:: prefix is needed because this method's name hides the free
// function.
bool Shape::CheckCanDrag(const std::vector<std::vector<SquareBoard*>>& matrix) const {
    Grid g;
    for (const auto& row : matrix)
        for (const SquareBoard* s : row)
            if (s && s->Occupied()) g.Set(s->X, s->Y, true);
    return BlockFit::CheckCanDrag(shapeData, g);
}

// Sets canDrag from the fit test and dims the tiles to match. A placed shape skips the test, and
// without a board the shape counts as draggable.
void Shape::CheckSafeShape() {
    if (isRelease) {
        canDrag = true;
        return;
    }
    BoardManager* board = BoardManager::Instance;
    canDrag = board ? CheckCanDrag(board->squareBoards) : true;
    // The tile's flag has the opposite sense: true means dimmed.
    for (ShapeTile* tile : shapeTiles) tile->SetCanDrag(!canDrag);
}

void Shape::ActiveShadow(bool active) {
    for (ShapeTile* tile : shapeTiles) tile->ActiveShadow(active);
}

void Shape::NewPosition() {
    for (ShapeTile* tile : shapeTiles) tile->SetNewPosition();
}

void Shape::ReleaseSquares() {
    for (ShapeTile* tile : shapeTiles) tile->ReleaseSquare();
}

void Shape::SetCanDrag(bool active) {
    canDrag = active;
    for (ShapeTile* tile : shapeTiles) tile->SetCanDrag(!active);
}

Vec2 Shape::DragPosition(Vec2 screen) const {
    const Transform* p = transform().parent();
    const Vec2 canvasPoint = Canvas::ScreenToCanvas(screen);
    const Vec2 local = p ? p->InverseTransformPoint(canvasPoint) : canvasPoint;
    // With a local point of (10, -300) and no offset, the shape goes to (10, -100).
    return local + offset + Vec2{0, kDragLift};
}

void Shape::OnBeginDrag(PointerEventData&) {
    if (!canDrag || isRelease) return;
    dragging = true;
    Play(&SoundManager::Jigsaw_clickShape);
    Vibrator::Vibrate(75);
    Transform* t = &transform();
    Tweens::Kill(t);
    Tw::Scale(*t, 1.f, 0.2f);
    if (BoardManager* board = BoardManager::Instance) {
        // The slot remains stored in parent, so BackToSlot can find it. From here on DragPosition
        // works in the board's space.
        t->SetParent(&board->transform(), true);
        t->SetAsLastSibling();
    }
}

void Shape::OnDrag(PointerEventData& e) {
    if (!canDrag || !dragging) return;
    Vec2 p = DragPosition(e.position);
    transform().SetLocalPosition({p.x, p.y, 0});
}

// Works in two passes: the first only collects squares, so a failure leaves the existing links as
// they were, and the second writes both ends of each link.
bool Shape::LinkAllTiles() {
    BoardManager* board = BoardManager::Instance;
    if (!board) return false;
    std::vector<SquareBoard*> squares;
    for (ShapeTile* tile : shapeTiles) {
        SquareBoard* square = tile->currentSquare;
        // A link is kept only if the square is free and points back at this tile; otherwise the
        // board is asked for the free square under it.
        if (!square || square->isSet || square->currentTile != tile) square = board->FreeSquareUnder(*tile);
        // Two tiles over the same square fail here, even when the overlap count has reached 0.
        if (!square || std::find(squares.begin(), squares.end(), square) != squares.end()) return false;
        squares.push_back(square);
    }
    for (size_t i = 0; i < shapeTiles.size(); ++i) {
        shapeTiles[i]->currentSquare = squares[i];
        squares[i]->currentTile = shapeTiles[i];
    }
    return !shapeTiles.empty();
}

void Shape::BackToSlot() {
    Transform* t = &transform();
    if (parent) t->SetParent(parent, false);
    t->anchorMin = t->anchorMax = t->pivot = {0.5f, 0.5f};
    t->anchoredPosition = {0, 0};
    Tweens::Kill(t);
    Tw::Scale(*t, kRestScale, 0.2f);
}

void Shape::OnEndDrag(PointerEventData&) {
    if (!canDrag || !dragging) return;
    dragging = false;
    BoardManager* board = BoardManager::Instance;
    if (!board) return;
    // The count says every tile lies over a free square; the tiles must also each hold a square
    // of their own, or the shape would lose tiles on the way down.
    if (tiles <= 0 && LinkAllTiles()) {
        if (board->ui) {
            board->ui->SetTutorialText("");
            board->ui->SetOffTutorial();
        }
        if (board->handTutorial) board->handTutorial->SetActive(false);
        // Must be cleared before SetSafeShape below, which returns at once during the tutorial.
        board->isTutorial = false;
        Play(&SoundManager::Jigsaw_fitShape);
        Vibrator::Vibrate(75);
        isRelease = true;
        ++board->drops;
        // Marks the squares as set, so it has to run before the row check.
        NewPosition();
        board->CheckFilledRow();
        InventoryStored* inventory = board->inventoryStored;
        if (inventory) {
            inventory->numberShapeCurrent -= 1;
            // This shape is still active here, so the pool cannot hand it out again for the new
            // deal.
            if (inventory->numberShapeCurrent <= 0) inventory->SpawnInventories();
        }
        ActiveShadow(false);
        // The tiles are the board's now: they no longer belong to this (pooled) shape.
        for (ShapeTile* tile : shapeTiles) tile->shape = nullptr;
        // Emptied so that a later ClearDeal or fit check through this shape cannot reach tiles
        // lying on the board.
        shapeTiles.clear();
        gameObject->SetActive(false);
        // Runs after the shape is switched off. While active, a released shape would pass as
        // draggable and hold back the loss.
        if (inventory) inventory->SetSafeShape();
        return;
    }
    // The tiles count is not reset on this path: squares give back what they took in
    // OnTriggerExit2D as the shape moves away.
    ReleaseSquares();
    Play(&SoundManager::Jigsaw_fitShape);
    board->CheckCanFilledRow();
    BackToSlot();
    if (board->inventoryStored) board->inventoryStored->SetSafeShape();
}

}  // namespace Velmora::BlockFit
