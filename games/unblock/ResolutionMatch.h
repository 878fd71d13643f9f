#pragma once
// Fits the camera to the screen when it starts, and again whenever the screen changes size (a
// window resized, a phone turned): on portrait screens (width / height at most 9 / 16) exactly six
// cells of 1.8 world units fill the width; wider screens see the height in pixels / 200 world
// units above and below the centre, and at least as much as a 9:16 screen.
#include "platform/input.h"
#include "platform/object.h"
#include "platform/render.h"

namespace Velmora::Unblock {

class ResolutionMatch : public Component {
  public:
    Camera* mCamera = nullptr;
    static constexpr float kWorldWidth = 10.8f;
    static constexpr float kPortraitHalfHeight = kWorldWidth * 16.f / 9.f / 2.f;  // 9.6

    void Start() override { Match(); }
    void LateUpdate() override {
        if (Screen::width != matchedWidth_ || Screen::height != matchedHeight_) Match();
    }
    void Match();
    // The orthographic half-height for a screen of that many pixels.
    static float HalfHeightFor(int screenWidth, int screenHeight);

  private:
    int matchedWidth_ = -1, matchedHeight_ = -1;  // the screen the camera was last fitted to
};

}  // namespace Velmora::Unblock
