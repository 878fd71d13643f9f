#pragma once
// A button that clicks (the hub's click sound when the hub's sound manager exists) and bounces.
#include "platform/object.h"
#include "platform/ui.h"

class GM_AnimationButton : public Velmora::Component {
  public:
    // The hub's feel for a kit button (Kit::UI::SetButtonFeel, FeelScope).
    static void Give(Velmora::Button& button);
    int PointerHandlerMask() const override { return Velmora::kHandlesClick; }
    void OnPointerClick(Velmora::PointerEventData&) override;
};
