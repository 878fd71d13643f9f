/*
 * Shows and closes a popup by tweening its panel's scale, first killing any tween still on the
 * panel so the two never pull against each other.
 */
#include "hub/Popup.h"

#include "platform/tweens_on.h"

using namespace Velmora;

void Popup::OnShow() {
    gameObject->SetActive(true);
    if (!rect) return;
    Tweens::Kill(rect);
    rect->localScale = {0, 0, 1};
    Tw::Scale(*rect, 1.0f, 0.25f);
}

void Popup::OnClose() {
    if (!rect) {
        gameObject->SetActive(false);
        return;
    }
    Tweens::Kill(rect);
    GameObject* object = gameObject;
    Tw::Scale(*rect, 0.0f, 0.25f)->OnComplete([object] { object->SetActive(false); });
}
