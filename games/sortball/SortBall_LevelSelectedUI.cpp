/*
 * Fills the hooks of the kit's paged level select with this game's levels, and refreshes the level
 * count before the base class's own opening step runs.
 */
#include "games/sortball/SortBall_LevelSelectedUI.h"

#include "games/sortball/SortBall_GameManager.h"
#include "games/sortball/SortBall_UIController.h"

namespace Velmora::SortBall {

SortBall_LevelSelectedUI::SortBall_LevelSelectedUI() {
    // Stages of 30, rounded up; the highest level's stage opens as it is.
    perPage = 30;
    rule = {Kit::PageRule::Count::RoundUp, false};
    opensAt = [] { return SortBall_GameManager::levelUnlocked; };
    lookOf = [](int level) { return Kit::LookAgainst(level, SortBall_GameManager::levelUnlocked); };
    // The level is stored before SetUp, which is given no level number. The splash starts first
    // and the select closes last.
    pick = [](int level) {
        SortBall_GameManager::SetLevelCurrent(level);
        auto* ui = SortBall_UIController::Instance;
        if (ui) ui->SplashFade();
        if (auto* manager = SortBall_GameManager::Instance) manager->SetUp(true, false);
        if (ui) ui->CloseLevelSelect();
    };
    // Pages count from 0, so page 0 reads "STAGE 1".
    captionOf = [](const Kit::LevelPages& pages) { return "STAGE " + std::to_string(pages.current + 1); };
    turned = [] {
        if (auto* ui = SortBall_UIController::Instance) ui->SplashFade();
    };
}

void SortBall_LevelSelectedUI::OnEnable() {
    levels = SortBall_GameManager::AllLevelCount();
    LevelSelect::OnEnable();
}

}  // namespace Velmora::SortBall
