#pragma once
// The level select: chapters of 30 level buttons with next and previous chapter buttons that wrap
// round. Levels above the highest unlocked one look locked and refuse the click.
#include "games/kit/LevelSelect.h"

namespace Velmora::ChainsNumber {

class CN_LevelSelectUI : public Kit::LevelSelect {
  public:
    // Chapters of 30 with a short last one (396 levels: 14 chapters, the last 391..396).
    static constexpr Kit::PageRule kRule{Kit::PageRule::Count::RoundUp, true};

    CN_LevelSelectUI();
    void OnShow();
    void OnClose();
};

}  // namespace Velmora::ChainsNumber
