#pragma once
// A diagnostic component: when it starts, builds the level table and prints level 1's map.
#include "platform/object.h"

namespace Velmora::Unblock {

class Unblock_Test : public Component {
  public:
    void Start() override;
};

}  // namespace Velmora::Unblock
