#include "games/tumbleway/TW_LevelSelected.h"

#include "games/tumbleway/TW_GameManager.h"
#include "games/tumbleway/TW_UIController.h"
#include "platform/tweens_on.h"

namespace Velmora::Tumbleway {

TW_LevelSelected::TW_LevelSelected() {
    // Chapters of N, rounded up (a short last chapter); the highest level's chapter opens.
    rule = {Kit::PageRule::Count::RoundUp, true};
    opensAt = [] { return TW_GameManager::levelMax; };
    lookOf = [this](int level) {
        const Kit::LevelLook look = Kit::LookAgainst(level, TW_GameManager::levelMax);
        return look == Kit::LevelLook::Locked && isUnlockAll ? Kit::LevelLook::Passed : look;
    };
    pick = [](int level) {
        TW_GameManager* manager = TW_GameManager::Instance;
        if (!manager) return;
        if (manager->ui && manager->ui->levelSelected) manager->ui->levelSelected->OnClose();
        manager->GoToLevel(level, true);
    };
    captionOf = [](const Kit::LevelPages& pages) {
        return "LEVELS " + std::to_string(pages.FirstLevel()) + " - " + std::to_string(pages.LastLevel());
    };
    // Each button pops in.
    shown = [](Kit::LevelButton& button) {
        Tweens::Kill(&button.transform());
        button.transform().localScale = {0, 0, 0};
        Tw::Scale(button.transform(), 1.f, 0.2f);
    };
}

void TW_LevelSelected::Start() {
    LevelSelect::Start();
    if (close) close->onClick.AddListener([this] { ContinueGame(); });
}

void TW_LevelSelected::OnShow() {
    if (!gameObject->activeSelf()) {
        gameObject->SetActive(true);  // enabling opens the chapter of the highest level reached
    } else {
        // Still active from an earlier visit: keep its chapter but show what has been reached since.
        Refresh();
    }
    Tweens::Kill(&Panel());
    Tw::AnchorPos(Panel(), Vec2{0, Panel().anchoredPosition.y}, 0.25f);
}

void TW_LevelSelected::OnClose() {
    Tweens::Kill(&Panel());
    Tw::AnchorPos(Panel(), Vec2{-2.f * Canvas::Size().x, Panel().anchoredPosition.y}, 0.25f);
}

void TW_LevelSelected::ContinueGame() {
    OnClose();
    if (TW_GameManager::Instance && TW_GameManager::Instance->ui)
        TW_GameManager::Instance->ui->OpenDoor(nullptr);
}

bool TW_LevelSelected::OnScreen() const {
    const Transform& c = panel ? *panel : transform();
    return gameObject->activeInHierarchy() && c.anchoredPosition.x > -Canvas::Size().x;
}

}  // namespace Velmora::Tumbleway
