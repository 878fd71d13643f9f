#include "games/sortball/SortBall_LevelSelectedUI.h"

#include "games/sortball/SortBall_GameManager.h"
#include "games/sortball/SortBall_UIController.h"

namespace Velmora::SortBall {

void SortBall_LevelButton::Init(int id, bool current, bool passed, bool locked) {
    ID = id;
    for (Text* label : {levelPassed, levelCurrent, levelLocked})
        if (label) label->text = std::to_string(id);
    if (levelPassed) levelPassed->gameObject->SetActive(passed);
    if (levelCurrent) levelCurrent->gameObject->SetActive(current);
    if (levelLocked) levelLocked->gameObject->SetActive(locked);
    if (lockIcon) lockIcon->SetActive(locked);
    const SortBall_Data& data = SortBall_GameManager::Instance && SortBall_GameManager::Instance->data
                                    ? *SortBall_GameManager::Instance->data
                                    : SortBall_Data::Shipped();
    if (buttonBackground)
        buttonBackground->sprite = current  ? data.btnCurrentSprite
                                   : passed ? data.btnPassedSprite
                                            : data.btnLockedSprite;
    if (auto* button = GetComponent<Button>()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { LevelButtonOnClicked(); });
    }
}

void SortBall_LevelButton::LevelButtonOnClicked() {
    if (ID > SortBall_GameManager::levelUnlocked) return;
    SortBall_GameManager::SetLevelCurrent(ID);
    auto* ui = SortBall_UIController::Instance;
    if (ui) ui->SplashFade();
    if (auto* manager = SortBall_GameManager::Instance) manager->SetUp(true, false);
    if (ui) ui->CloseLevelSelect();
}

void SortBall_LevelSelectedUI::OnEnable() {
    const int unlocked = std::max(1, SortBall_GameManager::levelUnlocked);
    stageCurrent = (unlocked - 1) / levelPerStage;
    stageMax = (SortBall_GameManager::AllLevelCount() - 1) / levelPerStage + 1;
    if (listBtn.empty() && levelButtonTemplate && contentLevel) {
        for (int k = 0; k < levelPerStage; ++k)
            listBtn.push_back(
                Instantiate(levelButtonTemplate, contentLevel)->GetComponent<SortBall_LevelButton>());
    }
    RefreshSelectUI();
}

void SortBall_LevelSelectedUI::RefreshSelectUI() {
    if (stageName) stageName->text = "STAGE " + std::to_string(stageCurrent + 1);
    const int unlocked = SortBall_GameManager::levelUnlocked;
    const int all = SortBall_GameManager::AllLevelCount();
    for (size_t k = 0; k < listBtn.size(); ++k) {
        SortBall_LevelButton* button = listBtn[k];
        if (!button) continue;
        const int id = levelPerStage * stageCurrent + static_cast<int>(k) + 1;
        button->gameObject->SetActive(false);
        if (id <= all) button->gameObject->SetActive(true);
        button->Init(id, id == unlocked, id<unlocked, id> unlocked);
    }
}

void SortBall_LevelSelectedUI::NextStageOnClick() {
    stageCurrent = stageCurrent + 1 >= stageMax ? 0 : stageCurrent + 1;
    if (auto* ui = SortBall_UIController::Instance) ui->SplashFade();
    RefreshSelectUI();
}

void SortBall_LevelSelectedUI::PreviousStageOnClick() {
    stageCurrent = stageCurrent - 1 < 0 ? stageMax - 1 : stageCurrent - 1;
    if (auto* ui = SortBall_UIController::Instance) ui->SplashFade();
    RefreshSelectUI();
}

}  // namespace Velmora::SortBall
