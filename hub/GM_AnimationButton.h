#pragma once
// A button that clicks (the hub's click sound when the hub's sound manager exists) and bounces.
#include "platform/object.h"

class GM_AnimationButton : public Velmora::Component {
  public:
    int PointerHandlerMask() const override { return Velmora::kHandlesClick; }
    void OnPointerClick(Velmora::PointerEventData&) override;
};
