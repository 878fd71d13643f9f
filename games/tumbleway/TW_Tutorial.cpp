/*
 * Drives the tutorial panel's pop in and out, the sound and bounce of a clicked button, and the
 * camera size for the screen's shape.
 */
#include "games/tumbleway/TW_Tutorial.h"

#include "hub/SoundManager.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/tweens_on.h"

namespace Velmora::Tumbleway {

void TW_Tutorial::OnShow() {
    Transform& panel = content ? *content : transform();
    Tweens::Kill(&panel);
    panel.localScale = {0, 0, 0};
    gameObject->SetActive(true);
    Tw::Scale(panel, 1.f, 0.2f);
}

void TW_Tutorial::OnClose() {
    Transform* panel = content ? content : &transform();
    // With the object already at scale 1 the first tween is just a 0.1 s wait. The object is
    // switched off last, or the shrinking would not be seen.
    Tw::Scale(transform(), 1.f, 0.1f)->OnComplete([this, panel] {
        Tw::Scale(*panel, 0.f, 0.2f)->OnComplete([this] { gameObject->SetActive(false); });
    });
}

void TW_Animation::OnPointerClick(PointerEventData&) {
    // A disabled button neither sounds nor bounces: it does nothing.
    if (Button* button = GetComponent<Button>(); button && !button->interactable) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayButton();
    Transform* t = &transform();
    Tweens::Kill(t);
    auto sequence = Tweens::NewSequence();
    sequence->Append(Tw::Scale(*t, 1.1f, 0.05f));
    sequence->Append(Tw::Scale(*t, 1.f, 0.05f));
    sequence->SetLink(gameObject->AliveToken());
}

float ResolutionMatch::SizeFor(float screenWidth, float screenHeight) {
    float aspect = screenWidth / screenHeight;
    // An orthographic size is half the view's height: aspect 0.5 gives 10.8, so the view is 21.6
    // units tall and 10.8 wide.
    return aspect <= 0.5625f ? 10.8f / (2 * aspect) : 5.4f;
}

void ResolutionMatch::Start() {
    Camera* camera = mCamera ? mCamera : GetComponent<Camera>();
    if (camera)
        camera->orthographicSize =
            SizeFor(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
}

}  // namespace Velmora::Tumbleway
