#pragma once
// The game screen's controller that One Stroke, Sort Ball and Number Connect each have: the scene's
// one `Instance` (set when it is created, cleared when it is destroyed) and the full-screen splash
// that flashes over level starts and screen changes.
#include "platform/tweens_on.h"
#include "platform/ui.h"

namespace Velmora::Kit {

template <class T>
class ScreenController : public Component {
  public:
    static inline T* Instance = nullptr;
    UIImage* splashScreen = nullptr;

    void Awake() override { Instance = static_cast<T*>(this); }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

  protected:
    // The splash at alpha `from` fades out in `seconds`; with `hideAfter` it is shown for the fade
    // and hidden when it ends.
    void FlashSplash(float from, float seconds, bool hideAfter = false) {
        UIImage* splash = splashScreen;
        if (!splash) return;
        if (hideAfter) splash->gameObject->SetActive(true);
        Tweens::Kill(splash);
        splash->color.a = from;
        TweenPtr fade = Tw::Fade(*splash, 0.f, seconds);
        if (hideAfter) fade->OnComplete([splash] { splash->gameObject->SetActive(false); });
    }
};

}  // namespace Velmora::Kit
