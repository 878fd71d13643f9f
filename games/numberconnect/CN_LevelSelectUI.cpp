/*
 * Hooks the kit's level select up to the manager's static progress, read afresh at each call, so
 * no copy here can go stale.
 */
#include "games/numberconnect/CN_LevelSelectUI.h"

#include "games/numberconnect/CN_GameManager.h"
#include "games/numberconnect/CN_UIController.h"

namespace Velmora::ChainsNumber {

namespace {
void Splash() {
    if (auto* ui = CN_UIController::Instance) ui->SplashScreen();
}
}  // namespace

CN_LevelSelectUI::CN_LevelSelectUI() {
    perPage = 30;
    rule = kRule;
    // Opens on the chapter of the level being played.
    opensAt = [] { return CN_GameManager::pLevel; };
    lookOf = [](int level) {
        // Tested first, since the level being played is normally unlocked too and would otherwise
        // look Passed.
        if (level == CN_GameManager::pLevel) return Kit::LevelLook::Current;
        return level <= CN_GameManager::pUnlocked ? Kit::LevelLook::Passed : Kit::LevelLook::Locked;
    };
    pick = [](int level) {
        // A locked level is not played before the ones under it.
        if (level > CN_GameManager::pUnlocked) return;
        // Setup takes no level number, so the choice has to be stored before it runs.
        CN_GameManager::SetLEVEL(level);
        if (auto* manager = CN_GameManager::Instance) manager->Setup(true, false);
        if (auto* ui = CN_UIController::Instance) ui->OnCloseLevelUI();
    };
    // pages.current counts from 0, so 13 reads CHAPTER 14.
    captionOf = [](const Kit::LevelPages& pages) { return "CHAPTER " + std::to_string(pages.current + 1); };
    turned = Splash;
}

void CN_LevelSelectUI::OnShow() {
    gameObject->SetActive(true);
    Splash();
}

void CN_LevelSelectUI::OnClose() {
    gameObject->SetActive(false);
    Splash();
}

}  // namespace Velmora::ChainsNumber
