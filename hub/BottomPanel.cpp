/*
 * Drops the listed elements to y = -300 and chains 0.1 s tweens back to the heights read just
 * before, skipping null entries.
 */
#include "hub/BottomPanel.h"

#include "platform/tweens_on.h"

using namespace Velmora;

void BottomPanel::OnEnable() {
    auto sequence = Tweens::NewSequence();
    sequence->SetLink(gameObject->AliveToken());
    for (Transform* r : rects) {
        if (!r) continue;
        float rest = r->anchoredPosition.y;
        Tweens::Kill(r);
        r->anchoredPosition.y = -300;
        sequence->Append(Tw::AnchorPos(*r, {r->anchoredPosition.x, rest}, 0.1f));
    }
}
