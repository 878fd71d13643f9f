/*
 * Keeps a block's number and cell and turns changes to them into motion. SetInfor places it at
 * once, and the caller enters it in the matrix; Move slides it and enters it itself.
 */
#include "games/ordering/ORB_Block.h"

#include <string>

#include "games/ordering/ORB_GameManager.h"
#include "platform/tweens_on.h"

using namespace Velmora;

void ORB_Block::SetInfor(int id, int x, int y, int type) {
    ID = id;
    X = x;
    Y = y;
    Type = type;
    if (textDisplay) textDisplay->text = std::to_string(id);
    if (ORB_GameManager* m = ORB_GameManager::Instance()) {
        const Vec2 p = m->GetPosOnGrid(x, y);
        transform().SetPosition({p.x, p.y, 0});
    }
}

void ORB_Block::Move(int x, int y) {
    X = x;
    Y = y;
    ORB_GameManager* m = ORB_GameManager::Instance();
    if (!m) return;
    const Vec2 p = m->GetPosOnGrid(x, y);
    // Stops a slide still running, so two tweens do not pull on one transform.
    Tweens::Kill(&transform());
    Tw::Move(transform(), {p.x, p.y, 0}, 0.2f);
    m->Place(this, x, y);
}

TweenPtr ORB_Block::ScaleUp() {
    return Tw::Scale(*tile, 1.f, 0.1f);
}

TweenPtr ORB_Block::ScaleWin() {
    auto pulse = Tweens::NewSequence();
    pulse->Append(Tw::Scale(*tile, 0.6f, 0.2f));
    pulse->Append(Tw::Scale(*tile, 1.f, 0.2f));
    pulse->SetTarget(tile).SetLink(gameObject->AliveToken());
    return pulse;
}
