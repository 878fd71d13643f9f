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
    currentChapter = ChapterOf(CN_GameManager::pLevel, levelPerChapter);
    maxChapter = ChapterCount(LevelMax, levelPerChapter);
    Refresh();
}

void CN_LevelSelectUI::Refresh() {
    if (chapterText) chapterText->text = "CHAPTER " + std::to_string(currentChapter + 1);
    for (size_t i = 0; i < levelButtons.size(); ++i) {
        CN_LevelButton* button = levelButtons[i];
        const int id = levelPerChapter * currentChapter + static_cast<int>(i) + 1;
        button->gameObject->SetActive(id <= LevelMax);
        button->SetLevelButton(id, id == CN_GameManager::pLevel, id <= CN_GameManager::pUnlocked);
    }
}

void CN_LevelSelectUI::NextChapter() {
    currentChapter = (currentChapter + 1) % maxChapter;
    if (auto* ui = CN_UIController::Instance) ui->SplashScreen();
    Refresh();
}

void CN_LevelSelectUI::PreviousChapter() {
    currentChapter = currentChapter - 1 < 0 ? maxChapter - 1 : currentChapter - 1;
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
