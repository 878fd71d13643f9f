#pragma once
// The shape catalogue new deals are drawn from.
#include <vector>

#include "games/blockpuzzle/rules/ShapeData.h"
#include "platform/object.h"

namespace Velmora::BlockFit {

class StoredShape : public Component {
  public:
    std::vector<ShapeData> datas;
};

}  // namespace Velmora::BlockFit
