#include "games/numberconnect/CN_LevelSelectUI.h"

#include "games/numberconnect/CN_Art.h"
#include "games/numberconnect/CN_GameManager.h"
#include "games/numberconnect/CN_UIController.h"
#include "games/numberconnect/rules/CN_Limits.h"

namespace Velmora::ChainsNumber {

void CN_LevelButton::SetLevelButton(int id, bool current, bool passed) {
    if (!btn) btn = GetComponent<Button>();
    if (!background) background = GetComponent<UIImage>();
    if (!levelText && transform().childCount() > 0)
        levelText = transform().children().front()->gameObject->GetComponent<Text>();
    if (btn) btn->onClick.RemoveAllListeners();
    ID = id;
    isLocked = !passed;
    if (levelText) {
        levelText->text = std::to_string(id);
        levelText->color = isLocked ? Color::Hex(0x6F7A99) : current ? Color::Hex(0x3A2500) : Color::White();
    }
    if (background) background->sprite = Art::LevelFace(current ? "current" : isLocked ? "locked" : "passed");
    if (lockIcon) lockIcon->SetActive(isLocked);
    if (btn) btn->onClick.AddListener([this] { OnLevelButtonClicked(); });
}

void CN_LevelButton::OnLevelButtonClicked() {
    // A locked level is not played before the ones under it.
    if (isLocked || ID > CN_GameManager::pUnlocked) return;
    CN_GameManager::SetLEVEL(ID);
    if (auto* manager = CN_GameManager::Instance) manager->Setup(true, false);
    if (auto* ui = CN_UIController::Instance) ui->OnCloseLevelUI();
}

void CN_LevelSelectUI::Start() {
    if (next) {
        next->onClick.RemoveAllListeners();
        next->onClick.AddListener([this] { NextChapter(); });
    }
    if (previous) {
        previous->onClick.RemoveAllListeners();
        previous->onClick.AddListener([this] { PreviousChapter(); });
    }
}

void CN_LevelSelectUI::OnEnable() {
    if (levelButtons.empty()) return;
    // Opens on the chapter of the level being played.
    const Kit::LevelPages pages =
        Kit::LevelPages::Open(levelPerChapter, LevelMax, CN_GameManager::pLevel, kRule);
    currentChapter = pages.current;
    maxChapter = pages.pages;
    Refresh();
}

void CN_LevelSelectUI::Refresh() {
    if (chapterText) chapterText->text = "CHAPTER " + std::to_string(currentChapter + 1);
    Kit::LevelPages pages{levelPerChapter, maxChapter, currentChapter, LevelMax};
    for (size_t i = 0; i < levelButtons.size(); ++i) {
        CN_LevelButton* button = levelButtons[i];
        const int id = pages.LevelAt(static_cast<int>(i));
        button->gameObject->SetActive(pages.Offered(static_cast<int>(i)));
        button->SetLevelButton(id, id == CN_GameManager::pLevel, id <= CN_GameManager::pUnlocked);
    }
}

void CN_LevelSelectUI::NextChapter() {
    Kit::LevelPages pages{levelPerChapter, maxChapter, currentChapter, LevelMax};
    pages.Next();
    currentChapter = pages.current;
    if (auto* ui = CN_UIController::Instance) ui->SplashScreen();
    Refresh();
}

void CN_LevelSelectUI::PreviousChapter() {
    Kit::LevelPages pages{levelPerChapter, maxChapter, currentChapter, LevelMax};
    pages.Previous();
    currentChapter = pages.current;
    if (auto* ui = CN_UIController::Instance) ui->SplashScreen();
    Refresh();
}

void CN_LevelSelectUI::OnShow() {
    gameObject->SetActive(true);
    if (auto* ui = CN_UIController::Instance) ui->SplashScreen();
}

void CN_LevelSelectUI::OnClose() {
    gameObject->SetActive(false);
    if (auto* ui = CN_UIController::Instance) ui->SplashScreen();
}

}  // namespace Velmora::ChainsNumber
