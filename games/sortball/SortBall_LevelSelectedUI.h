#pragma once
// The level select: pages ("stages") of 30 level buttons, with page buttons that wrap round.
#include "games/kit/LevelSelect.h"

namespace Velmora::SortBall {

class SortBall_LevelSelectedUI : public Kit::LevelSelect {
  public:
    SortBall_LevelSelectedUI();
    void OnEnable() override;  // the level count is read as it opens
};

}  // namespace Velmora::SortBall
