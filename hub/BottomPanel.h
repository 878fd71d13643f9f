#pragma once
// The hub's bottom bar: its elements rise one after another when it is enabled.
#include <vector>

#include "platform/object.h"
#include "platform/tween.h"

class BottomPanel : public Velmora::Component {
  public:
    std::vector<Velmora::Transform*> rects;
    void OnEnable() override;
};
