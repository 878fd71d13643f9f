#pragma once
// A popup whose panel scales in and out.
#include "platform/object.h"

class Popup : public Velmora::Component {
  public:
    Velmora::Transform* rect = nullptr;  // the panel that scales
    // Shows the object and scales rect from 0 to 1 over 0.25 s.
    void OnShow();
    // Scales rect to 0 over 0.25 s, then hides the object.
    void OnClose();
};
