/*
 * Deals shapes from the pool into the slots and decides when the game is lost. A deal fills
 * listShapesCurrent and numberShapeCurrent; Shape::OnEndDrag lowers the number with each drop and
 * asks for a new deal at 0. After a drop or a return to the slot, SetSafeShape refreshes which
 * shapes can be dragged and restarts the wait that ends in CheckLose, which opens the end screen.
 */
#include "games/blockpuzzle/InventoryStored.h"

#include "games/blockpuzzle/BoardManager.h"
#include "games/blockpuzzle/EndGameComponent.h"
#include "games/blockpuzzle/PoolingSystem.h"
#include "games/blockpuzzle/Shape.h"
#include "games/blockpuzzle/ShapeTile.h"
#include "games/blockpuzzle/UIController.h"

namespace Velmora::BlockFit {

void InventoryStored::SpawnInventories() {
    listShapesCurrent.clear();
    numberShapeCurrent = 0;
    PoolingSystem* pool = PoolingSystem::Instance;
    if (!pool) return;
    for (size_t s = 0; s < inventories.size(); ++s) {
        Shape* shape = pool->GetShape();
        // The slot stays empty and is not counted, so numberShapeCurrent matches the shapes really
        // dealt.
        if (!shape) continue;
        // Must come before CreateShape: Shape::OnEnable sends the child tiles back to the pool and
        // clears the list.
        shape->gameObject->SetActive(true);
        shape->CreateShape(inventories[s], s == 0);
        listShapesCurrent.push_back(shape);
        ++numberShapeCurrent;
    }
}

void InventoryStored::SpawnInventories(const Tutorial& tutorial) {
    listShapesCurrent.clear();
    numberShapeCurrent = 0;
    PoolingSystem* pool = PoolingSystem::Instance;
    if (!pool) return;
    for (size_t s = 0; s < inventories.size() && s < tutorial.data.size(); ++s) {
        Shape* shape = pool->GetShape();
        if (!shape) continue;
        shape->gameObject->SetActive(true);
        // indexChoose counts from 1: with 2, the shape at s = 1 can be dragged and the others
        // cannot.
        shape->CreateShape(inventories[s], tutorial.data[s], int(s) + 1 == tutorial.indexChoose);
        listShapesCurrent.push_back(shape);
        ++numberShapeCurrent;
    }
}

void InventoryStored::SpawnGiven(const std::vector<ShapeData>& shapes) {
    ClearDeal();
    PoolingSystem* pool = PoolingSystem::Instance;
    if (!pool) return;
    for (size_t s = 0; s < inventories.size() && s < shapes.size(); ++s) {
        Shape* shape = pool->GetShape();
        if (!shape) continue;
        shape->gameObject->SetActive(true);
        // The true is provisional: outside the tutorial, SetSafeShape below replaces it with the
        // result of the fit test.
        shape->CreateShape(inventories[s], shapes[s], true);
        listShapesCurrent.push_back(shape);
        ++numberShapeCurrent;
    }
    SetSafeShape();
}

void InventoryStored::ClearDeal() {
    PoolingSystem* pool = PoolingSystem::Instance;
    // Shapes already dropped have an empty tile list, so the tiles they left on the board are not
    // touched.
    for (Shape* shape : listShapesCurrent) {
        for (ShapeTile* tile : shape->shapeTiles) {
            tile->gameObject->SetActive(false);
            if (pool) tile->transform().SetParent(&pool->transform(), false);
        }
        shape->shapeTiles.clear();
        shape->gameObject->SetActive(false);
        if (pool) shape->transform().SetParent(&pool->transform(), false);
    }
    listShapesCurrent.clear();
    numberShapeCurrent = 0;
}

void InventoryStored::SetSafeShape() {
    // Until the tutorial's first drop, only its one shape may move.
    if (BoardManager::Instance && BoardManager::Instance->isTutorial) return;
    for (Shape* shape : listShapesCurrent)
        if (shape->gameObject->activeSelf()) shape->CheckSafeShape();
    CancelLoseWait();
    loseWait_ = StartCoroutine(WaitCheckLose());
}

void InventoryStored::CancelLoseWait() {
    if (loseWait_) StopCoroutine(loseWait_);
    loseWait_ = 0;
}

Routine InventoryStored::WaitCheckLose() {
    co_await WaitForSeconds{kLoseWait};
    // Zeroed before the test so that a later CancelLoseWait does not try to stop a routine that
    // has run out.
    loseWait_ = 0;
    CheckLose();
}

void InventoryStored::CheckLose() {
    // Tested again because the board may have changed during the wait.
    for (Shape* shape : listShapesCurrent)
        if (shape->gameObject->activeSelf()) shape->CheckSafeShape();
    if (!CheckLoseGame()) return;
    BoardManager* board = BoardManager::Instance;
    if (board && board->ui && board->ui->endGameComponent) board->ui->endGameComponent->OnShow();
}

bool InventoryStored::CheckLoseGame() const {
    if (listShapesCurrent.empty()) return false;
    for (const Shape* shape : listShapesCurrent)
        if (shape->gameObject->activeSelf() && shape->canDrag) return false;
    return true;
}

}  // namespace Velmora::BlockFit
