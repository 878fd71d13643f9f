/*
 * Carries one car from pick to rest. The game manager calls OnStartMove on the press and Move on
 * the release; Move turns the drag into cells, MoveMatrix steps them through the shared board and
 * starts the slide, and the end of the slide tests for the exit. The board and listPos are current
 * as soon as Move returns, while the transform catches up over 0.2 s, so rules must read the cells
 * and not the picture.
 */
#include "games/unblock/Unblock_Car.h"

#include "games/unblock/Unblock_Config.h"
#include "games/unblock/Unblock_GameManager.h"
#include "games/unblock/Unblock_SoundManager.h"
#include "games/unblock/rules/Unblock_Board.h"
#include "platform/log.h"
#include "platform/tweens_on.h"

namespace Velmora::Unblock {

void Unblock_Car::Awake() {
    if (!sr) sr = GetComponent<SpriteRenderer>();
    if (!box) box = GetComponent<BoxCollider2D>();
}

// The car keeps a pointer into the level's piece list, so that list must stay in place while the
// car is in play.
void Unblock_Car::Init(Unblock_CarPosition& pos) {
    position = &pos;
    listPos = CarCells(pos);
}

int Unblock_Car::GetSize() const {
    if (!sr || CONFIG::sizeOfOneUnit <= 0) return 0;
    const Vec2 drawn = sr->size();
    const float along = type == TYPE::HORIZONTAL ? drawn.x : drawn.y;
    // A small tolerance: 3.6 / 1.8 must give 2 whatever the float rounding.
    return static_cast<int>(along / CONFIG::sizeOfOneUnit + 1e-4f);
}

void Unblock_Car::OnStartMove() {
    selected = true;
    if (listPos.empty()) return;
    const FreeRange range =
        Unblock_GameManager::GetLeftRightUpDown(listPos.front().x, listPos.front().y, type, GetSize());
    Left = range.Left;
    Right = range.Right;
    Up = range.Up;
    Down = range.Down;
}

void Unblock_Car::Move(float magnitude) {
    if (selected) {
        // The magnitude is already signed by the car's axis.
        const int n = DragCells(magnitude, 0, Orientation::Horizontal, CONFIG::sizeOfOneUnit);
        MoveMatrix(n);
        if (CONFIG::isInTutorial) {
            Unblock_GameManager* manager = Unblock_GameManager::Instance();
            Unblock_GameManager::Movement* step = manager ? manager->GetNowMovement() : nullptr;
            // MoveMatrix has already updated listPos, so the step counts as done while the slide
            // still runs. A car that stops short of the target keeps the step.
            if (step && !listPos.empty() && listPos.front().x == step->tarX &&
                listPos.front().y == step->tarY) {
                manager->DeleteFirstMovementInTutorial();
            }
        }
        if (n != 0 && Unblock_SoundManager::Instance) Unblock_SoundManager::Instance->SlideSound();
    }
    // The manager still points at this car after a release; the cleared flag makes a later release
    // without a new pick do nothing.
    selected = false;
}

void Unblock_Car::MoveMatrix(int move) {
    if (!position) return;
    // The rules step cell by cell, stopping at the first taken cell or the lot's edge, and put
    // the car's cells back on the grid at once.
    Unblock::MoveMatrix(Unblock_GameManager::board, listPos, position->pType, move);
    // A slide or fly-in may still be running, and two tweens would pull the same transform.
    Tweens::Kill(&transform());
    const Vec2 to = RestingPosition();
    Tw::Move(transform(), {to.x, to.y, transform().position().z}, 0.2f)->OnComplete([this] {
        CheckWinOfMainCar();
    });
    ApplyPositionToMatrix();
}

void Unblock_Car::ApplyPositionToMatrix() {
    if (position) Unblock::ApplyPositionToMatrix(Unblock_GameManager::board, listPos, *position);
}

void Unblock_Car::CheckWinOfMainCar() {
    if (!IsMainCarOut(Kind(), listPos)) return;
    Unblock_GameManager* manager = Unblock_GameManager::Instance();
    if (manager && manager->mainCarLeaving) return;  // one exit per level
    Log::Debug("WIN");
    if (manager) manager->mainCarLeaving = true;
    Tw::MoveX(transform(), transform().position().x + 10.f, 1.f)->SetEase(Ease::InBack).OnComplete([] {
        if (Unblock_GameManager* m = Unblock_GameManager::Instance()) m->OnMainCarOut();
    });
}

Vec2 Unblock_Car::RestingPosition() const {
    Unblock_GameManager* manager = Unblock_GameManager::Instance();
    if (!manager || listPos.empty()) return startPosition;
    return manager->CellCorner(listPos.front().x, listPos.front().y);
}

Vec2 Unblock_Car::Centre() const {
    const Vec2 size = sr ? sr->size() : Vec2{};
    // The pivot is the bottom-left corner, so a 3.6 x 1.8 car has its centre 1.8 right and 0.9 up.
    return transform().position().xy() + size * 0.5f;
}

}  // namespace Velmora::Unblock
