/*
 * Shows one grid cell, keeping the number on display apart from the cell's real one. InitPoint
 * readies a cell for a level and SetPoint then writes or blanks it. The touch bounce and the hint
 * pulse both drive the transform's scale, so two flags keep them apart. The pool lends cells out
 * and takes them all back at once.
 */
#include "games/numberconnect/CN_Point.h"

#include "games/numberconnect/CN_Art.h"
#include "platform/tweens_on.h"

namespace Velmora::ChainsNumber {
namespace {

const Color kWrittenText = Color::Hex(0x28335A);
const Color kGivenText = Color::Hex(0xFFFFFF);

}  // namespace

void CN_Point::InitPoint(int id, int x, int y, bool isShown, bool isLocked) {
    isShowEffect = false;
    isScaling = false;
    // Cells are reused, so an old pulse must be stopped before the scale is reset, or it would go
    // on writing over it.
    Tweens::Kill(&transform());
    transform().localScale = {1, 1, 1};
    if (numberText) numberText->gameObject->SetActive(true);
    if (lockedImage) lockedImage->gameObject->SetActive(false);
    idNumber = id;
    X = x;
    Y = y;
    show = isShown;
    locked = isLocked;
    if (numberText) {
        numberText->text = std::to_string(id);
        numberText->color = show ? kGivenText : kWrittenText;
    }
    if (spriteRenderer) {
        spriteRenderer->gameObject->SetActive(!locked);
        spriteRenderer->sprite = show ? Art::GivenSprite() : Art::CellSprite();
    }
    // A given cell that is also locked meets both this test and the last one: its number is
    // hidden, yet idNumberTemp goes from -1 back to idNumber.
    if (!show || locked) {
        if (numberText) numberText->gameObject->SetActive(false);
        idNumberTemp = -1;
    }
    if (locked && lockedImage) lockedImage->gameObject->SetActive(true);
    if (show) idNumberTemp = idNumber;
}

void CN_Point::SetPoint(int v) {
    if (show) return;
    if (v == -1) {
        if (numberText) numberText->gameObject->SetActive(false);
        idNumberTemp = -1;
        if (spriteRenderer && !locked) spriteRenderer->sprite = Art::CellSprite();
        return;
    }
    idNumberTemp = v;
    if (spriteRenderer && !locked) spriteRenderer->sprite = Art::WrittenSprite();
    if (numberText) {
        numberText->text = std::to_string(v);
        numberText->gameObject->SetActive(true);
    }
}

void CN_Point::EffectTouch() {
    if (isScaling || isShowEffect) return;
    isScaling = true;
    Transform* t = &transform();
    Tw::Scale(*t, 1.2f, 0.2f)->OnComplete([this, t] {
        Tw::Scale(*t, 1.0f, 0.2f)->OnComplete([this] { isScaling = false; });
    });
}

void CN_Point::SetEffectHint() {
    if (!show || isShowEffect) return;
    // This may cut a touch bounce short, so its flag and the scale are reset by hand before the
    // endless pulse starts.
    Tweens::Kill(&transform());
    isScaling = false;
    isShowEffect = true;
    transform().localScale = {1, 1, 1};
    Tw::Scale(transform(), 1.2f, 0.4f)->SetLoops(-1, LoopType::Yoyo);
}

void CN_Point::CancelEffectHint() {
    Tweens::Kill(&transform());
    transform().localScale = {1, 1, 1};
    isShowEffect = false;
    isScaling = false;
}

void CN_Point::SetSprite(SpritePtr sprite) {
    if (spriteRenderer) spriteRenderer->sprite = std::move(sprite);
}

CN_Point* CN_Pooling::GetPoint() {
    pool_.SetMaker([this]() -> CN_Point* {
        GameObject* o = pointTemplate ? Instantiate(pointTemplate, &transform()) : nullptr;
        if (!o) return nullptr;
        o->SetActive(false);
        return o->GetComponent<CN_Point>();
    });
    return pool_.Get();
}

void CN_Pooling::RePool() {
    // The hint pulse loops without end, so it is stopped before the cells are handed back.
    for (CN_Point* p : pool_.items()) p->CancelEffectHint();
    pool_.Reset();
}

}  // namespace Velmora::ChainsNumber
