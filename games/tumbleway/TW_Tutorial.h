#pragma once
// The how-to-play panel: its content scales in and out.
#include "platform/object.h"
#include "platform/render.h"

namespace Velmora::Tumbleway {

class TW_Tutorial : public Component {
  public:
    Transform* content = nullptr;
    void OnShow();
    void OnClose();
};

// A button that clicks with the shared button sound and bounces when pressed.
class TW_Animation : public Component {
  public:
    int PointerHandlerMask() const override { return kHandlesClick; }
    void OnPointerClick(PointerEventData&) override;
};

// Fits the camera to the screen's shape: 10.8 units wide on screens narrower than 9:16, 10.8
// units tall otherwise.
class ResolutionMatch : public Component {
  public:
    Camera* mCamera = nullptr;
    static float SizeFor(float screenWidth, float screenHeight);
    void Start() override;
};

}  // namespace Velmora::Tumbleway
