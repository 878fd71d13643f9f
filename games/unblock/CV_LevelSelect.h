#pragma once
// The paged level select: pages of level buttons over the first 600 levels, opened at the page
// of the highest level reached.
#include "games/kit/LevelSelect.h"

namespace Velmora::Unblock {

class CV_LevelSelect : public Kit::LevelSelect {
  public:
    static constexpr int MaxLevel = 600;  // of the game's 2000, only these can be picked here

    CV_LevelSelect();
};

}  // namespace Velmora::Unblock
