/*
 * Handles a tile's look, its link to a board square and its way back to the pool. SquareBoard and
 * Shape set the link during a drag, SetNewPosition makes it a placement, and DestroyTile plays the
 * clearing and then deactivates the tile, which frees it for reuse.
 */
#include "games/blockpuzzle/ShapeTile.h"

#include "games/blockpuzzle/BreakEffect.h"
#include "games/blockpuzzle/PoolingSystem.h"
#include "games/blockpuzzle/SquareBoard.h"
#include "platform/tweens_on.h"

namespace Velmora::BlockFit {

void ShapeTile::HighLight(bool active) {
    if (highLight && highLight->gameObject->activeSelf() != active) highLight->gameObject->SetActive(active);
}

void ShapeTile::ActiveShadow(bool active) {
    if (shadow && shadow->activeSelf() != active) shadow->SetActive(active);
}

void ShapeTile::SetCanDrag(bool active) {
    if (!image) return;
    // Ends the previous fade so that two tweens do not pull the alpha different ways.
    Tweens::Kill(image);
    Tw::Fade(*image, active ? 0.7f : 1.f, 0.1f);
}

void ShapeTile::SetNativeSize() {
    if (image) image->SetNativeSize();
}

void ShapeTile::SetNewPosition() {
    if (!currentSquare) return;
    currentSquare->SetFitBlock(true);
    // A set square ignores further contacts, so its exit would not remove this tile from the
    // counted list. Left there, the tile would not be counted when it came back in another shape.
    currentSquare->ForgetCounted();
    currentSquare->currentTile = this;
    transform().SetParent(&currentSquare->transform(), false);
    transform().anchorMin = transform().anchorMax = transform().pivot = {0.5f, 0.5f};
    transform().anchoredPosition = {0, 0};
    transform().localScale = {1, 1, 1};
}

void ShapeTile::ReleaseSquare() {
    // The square may have linked another tile since; that link is left alone.
    if (currentSquare && currentSquare->currentTile == this) currentSquare->currentTile = nullptr;
    currentSquare = nullptr;
}

void ShapeTile::DestroyTile() {
    PoolingSystem* pool = PoolingSystem::Instance;
    if (pool) {
        if (BreakEffect* effect = pool->GetEffectBreak()) {
            effect->gameObject->SetActive(true);
            effect->transform().SetPosition(transform().position());
            effect->Play(tint);
        }
    }
    isDestroyed = true;
    Transform* t = &transform();
    Tweens::Kill(t);
    // The shrink ends first, at 0.5 s, and its ResetLook stops this turn about halfway, near 180
    // degrees.
    Tw::Rotate(*t, t->localRotation - 360.f, 1.f)->SetEase(Ease::Linear);
    Tw::Scale(*t, 0.f, 0.5f)->OnComplete([this] {
        isDestroyed = false;
        if (PoolingSystem::Instance) transform().SetParent(&PoolingSystem::Instance->transform(), false);
        gameObject->SetActive(false);
        ResetLook();
    });
}

void ShapeTile::ResetLook() {
    // The shadow and highlight are not reset here: RequestShape turns the shadow on and OnEnable
    // turns the highlight off.
    Tweens::Kill(&transform());
    if (image) Tweens::Kill(image);
    transform().localRotation = 0;
    transform().localScale = {1, 1, 1};
    if (image) image->color.a = 1;
    isDestroyed = false;
}

void ShapeTile::OnEnable() {
    isDestroyed = false;
    HighLight(false);
}

void ShapeTile::OnDisable() {
    shape = nullptr;
    ReleaseSquare();
}

}  // namespace Velmora::BlockFit
