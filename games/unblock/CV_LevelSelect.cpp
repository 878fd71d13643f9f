#include "games/unblock/CV_LevelSelect.h"

#include <string>

#include "games/unblock/UnBlock_UIController.h"
#include "games/unblock/Unblock_GameManager.h"

namespace Velmora::Unblock {

CV_LevelSelect::CV_LevelSelect() {
    // Pages of as many levels as there are buttons, rounded down; past the select's last level the
    // player's page does not exist: the last one opens.
    levels = MaxLevel;
    rule = {Kit::PageRule::Count::RoundDown, true};
    opensAt = [] { return Unblock_GameManager::levelMax; };
    lookOf = [](int level) { return Kit::LookAgainst(level, Unblock_GameManager::levelMax); };
    pick = [](int level) {
        Unblock_GameManager::SetLevelCurrent(level);
        if (UnBlock_UIController* ui = UnBlock_UIController::Instance()) ui->ClickPlayGame();
    };
    captionOf = [](const Kit::LevelPages& pages) {
        return "Levels " + std::to_string(pages.FirstLevel()) + " - " + std::to_string(pages.LastLevel());
    };
}

}  // namespace Velmora::Unblock
