/*
 * Carries a jigsaw shape through its life: built from a layer's cells, laid in the store, dragged
 * over the board, then snapped onto squares or sent back. Board squares change the shared fit
 * state as tiles overlap them, and OnEndDrag reads it to choose between NewPositionTiles and
 * RePositionTiles. HintShape skips the drag and writes the tiles' squares itself. The store fields
 * must be filled before a drag, because RePositionTiles returns the shape to them.
 */
#include "games/jigsaw/Shape.h"

#include "games/jigsaw/Board.h"
#include "games/jigsaw/GameMaster.h"
#include "games/jigsaw/Jigsaw_Art.h"
#include "games/jigsaw/PoolingSystem.h"
#include "games/jigsaw/ShapeTile.h"
#include "games/jigsaw/ShapesContainer.h"
#include "games/jigsaw/SquareBoard.h"
#include "games/jigsaw/UIController.h"
#include "hub/SoundManager.h"
#include "hub/Vibrator.h"
#include "platform/log.h"
#include "platform/tweens_on.h"

namespace Velmora::Jigsaw {
namespace {

// The clip is passed as a member pointer, so it is read only once the manager is known to exist.
void Play(Velmora::AudioClipPtr SoundManager::*clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayVFX(sound->*clip);
}

bool Tutorial() {
    Board* board = Board::Instance();
    return board && board->level <= 2;
}

}  // namespace

void Shape::RequestShape(const std::vector<int>& vertex, int H, int W, int id) {
    // Shapes come from a pool, so the state and lists of the last use are dropped first.
    fit = ShapeState{};
    shapeTileDatas.clear();
    shapeTiles.clear();
    idShape = id;
    const ShapeModel model = ReadShape(vertex, H, W, id);
    minX = model.minX;
    minY = model.minY;
    maxX = model.maxX;
    maxY = model.maxY;
    shapeTileDatas = model.cells;
    const int w = model.w(), h = model.h();
    PoolingSystem* pool = PoolingSystem::Instance();
    for (const ShapeTileData& cell : shapeTileDatas) {
        ShapeTile* tile = pool->GetShapeTile();
        tile->transform().SetParent(&transform(), false);
        tile->transform().localScale = {1, 1, 1};
        tile->normalTileShape = Art::Tile(id);
        tile->hintTileShape = Art::HintTile(id);
        if (tile->image) tile->image->sprite = tile->normalTileShape;
        tile->gameObject->SetActive(true);
        tile->SetPosition(cell, w, h);
        tile->shape = this;
        shapeTiles.push_back(tile);
    }
    fit.idShape = id;
    fit.tileCount = static_cast<int>(shapeTileDatas.size());
    fit.ResetCounter();
    sizeDelta = {w * kShapeCell, h * kShapeCell};
    transform().sizeDelta = sizeDelta;
    const float s = ScaleBegin(w, h);
    scaleBegin = {s, s};
    transform().localScale = {s, s, 0};
    if (group) group->alpha = 1;
    ActiveShadow(true);
}

void Shape::RePositionTiles() {
    ActiveShadow(true);
    if (group) group->alpha = 1;
    Tweens::Kill(&transform());
    // OnDrag moves the anchors to a corner and the pivot to the bottom edge; storePosition is
    // measured from the centre, so both go back first.
    transform().pivot = {0.5f, 0.5f};
    transform().anchorMin = transform().anchorMax = {0.5f, 0.5f};
    if (storeParent) {
        transform().SetParent(storeParent, false);
        transform().SetSiblingIndex(storeSibling);
    }
    transform().anchoredPosition = storePosition;
    Tw::Scale(transform(), Vec3{scaleBegin.x, scaleBegin.y, 0}, 0.1f);
    // Each tile also releases its square here, which is what frees the board under a lifted shape.
    for (ShapeTile* tile : shapeTiles) tile->RePosition();
}

void Shape::NewPositionTiles() {
    for (ShapeTile* tile : shapeTiles) {
        // A tile with no square stays where it is in the shape.
        if (!tile->squareApply()) continue;
        tile->SetFitPosition();
        Log::Debug("Shaped FitED");
    }
    Play(&SoundManager::Jigsaw_fitShape);
}

void Shape::ActiveShadow(bool active) {
    for (ShapeTile* tile : shapeTiles) tile->ActiveShadow(active);
}

void Shape::HintShape(Board* board) {
    // Ends a drag in progress, so later OnDrag and OnEndDrag calls leave the hinted shape alone.
    dragging_ = false;
    Tweens::Kill(&transform());
    transform().SetParent(&board->transform(), true);
    transform().SetAsLastSibling();
    transform().localScale = {board->scale, board->scale, 0};
    if (group) group->alpha = 1;
    ActiveShadow(false);
    std::vector<SquareBoard*> targets;
    for (ShapeTile* tile : shapeTiles) {
        SquareBoard* target = tile->GetRealPosition(minX, minY);
        targets.push_back(target);
        if (!target || target->shapeCurrent() < 0 || target->shapeCurrent() == idShape) continue;
        // A shape in the way goes back to the store and must be placed again.
        Shape* other = nullptr;
        if (board->shapesContainer)
            for (Shape* s : board->shapesContainer->listShapes)
                if (s->idShape == target->shapeCurrent()) other = s;
        if (!other) continue;
        // The order matters: RePositionTiles finds the squares to release through each tile's
        // state, so the states are cleared only afterwards.
        other->RePositionTiles();
        other->fit.ResetCounter();
        for (ShapeTile* t : other->shapeTiles) t->state = TileState{};
    }
    // The shape itself, centred over its squares.
    Vec2 centre{0, 0};
    int found = 0;
    for (size_t i = 0; i < shapeTiles.size(); ++i) {
        shapeTiles[i]->state = TileState{};
        if (!targets[i]) continue;
        shapeTiles[i]->state.squareApply = targets[i]->id;
        shapeTiles[i]->SetHintShape();
        const Vec3 p = targets[i]->transform().position();
        centre = centre + Vec2{p.x, p.y};
        ++found;
    }
    // The average of the squares found: x of 100, 200 and 300 gives 200. NewPositionTiles then
    // puts each tile exactly on its square.
    if (found > 0) transform().SetPosition({centre.x / found, centre.y / found, 0});
    NewPositionTiles();
    for (SquareBoard* target : targets)
        if (target) target->SetFixedTypeSquare(TypeSquare::FIXED);
    fit.isFixedShape = true;
    // A counter of 0 makes ShapesContainer::CheckWin count the shape as placed, while isFixedShape
    // bars later drags.
    fit.shapeTileFitSquare = 0;
    StartCoroutine(WaitWin());
}

Routine Shape::WaitWin() {
    co_await WaitForSeconds{0.3f};
    GameMaster::CheckWin();
}

Vec3 Shape::GetFromPositionInTutorial() const {
    return transform().position();
}

// Aims at the solution square of the middle tile in list order, index 2 of 5, and falls back to
// the shape's own position when there is no tile or square.
Vec3 Shape::GetTargetPositionInTutorial() const {
    if (shapeTiles.empty()) return transform().position();
    const ShapeTile* middle = shapeTiles[shapeTiles.size() / 2];
    const SquareBoard* square = middle->GetRealPosition(minX, minY);
    return square ? square->transform().position() : transform().position();
}

void Shape::OnBeginDrag(PointerEventData&) {
    dragging_ = false;
    if (Board::state == Board::STATE::WIN || fit.isFixedShape) return;
    Board* board = Board::Instance();
    if (!board) return;
    dragging_ = true;
    if (Tutorial())
        if (UIController* ui = UIController::Instance()) ui->NextTut(this);
    Play(&SoundManager::Jigsaw_clickShape);
    // Frees the squares of a shape lifted off the board and restores its tiles. It also starts a
    // tween to the store scale, so that one is killed before the tween to the board scale starts.
    RePositionTiles();
    Tweens::Kill(&transform());
    Tw::Scale(transform(), Vec3{board->scale, board->scale, 0}, 0.1f);
    transform().sizeDelta = sizeDelta;
    transform().SetParent(&board->transform(), true);
    transform().SetSiblingIndex(1000);
    Vibrator::Vibrate(60);
}

void Shape::OnDrag(PointerEventData& data) {
    if (!dragging_ || Board::state == Board::STATE::WIN || fit.isFixedShape) return;
    ActiveShadow(true);
    if (group) group->alpha = 0.9f;
    transform().anchorMin = transform().anchorMax = {0, 0};
    // With the pivot on the bottom edge, the shape stays above the finger: a finger at y 300 puts
    // that edge at 500.
    transform().pivot = {0.5f, 0};
    const Vec2 finger = Canvas::ScreenToCanvas(data.position);
    transform().SetPosition({finger.x, finger.y + kDragLift, 0});
}

void Shape::OnEndDrag(PointerEventData&) {
    // False when OnBeginDrag refused the drag or a hint took the shape over meanwhile.
    if (!dragging_) return;
    dragging_ = false;
    if (Board::state == Board::STATE::WIN || fit.isFixedShape) return;
    UIController* ui = UIController::Instance();
    if (group) group->alpha = 1;
    if (!fit.Fits()) {
        GameMaster::CheckWin();
        if (ui) ui->NextTut(nullptr);
        RePositionTiles();
        return;
    }
    GameMaster::CheckWin();
    NewPositionTiles();
    if (Tutorial() && ui) ui->NextTut(nullptr);
    ActiveShadow(false);
}

void Shape::OnDisable() {
    dragging_ = false;
    fit = ShapeState{};
}

}  // namespace Velmora::Jigsaw
