/*
 * Answers a click with a sound and a bounce to 1.1 and back to 1.0, each way taking 0.05 s.
 */
#include "hub/GM_AnimationButton.h"

#include "hub/GM_SoundManager.h"
#include "platform/tweens_on.h"

using namespace Velmora;

void GM_AnimationButton::Give(Button& button) {
    button.gameObject->AddComponent<GM_AnimationButton>();
}

void GM_AnimationButton::OnPointerClick(PointerEventData&) {
    if (GM_SoundManager::soundGM) GM_SoundManager::soundGM->ClickButton();
    Transform* t = &transform();
    // Ends a bounce still running from the previous tap, so two tweens do not pull at the same
    // scale.
    Tweens::Kill(t);
    Tw::Scale(*t, 1.1f, 0.05f)->OnComplete([t] { Tw::Scale(*t, 1.0f, 0.05f); });
}
