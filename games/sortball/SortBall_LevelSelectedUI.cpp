#include "games/sortball/SortBall_LevelSelectedUI.h"

#include "games/kit/rules/LevelPages.h"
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
    // Stages of levelPerStage, rounded up; the highest level's stage opens as it is.
    const Kit::LevelPages pages =
        Kit::LevelPages::Open(levelPerStage, SortBall_GameManager::AllLevelCount(),
                              SortBall_GameManager::levelUnlocked, {Kit::PageRule::Count::RoundUp, false});
    stageCurrent = pages.current;
    stageMax = std::max(1, pages.pages);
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
    Kit::LevelPages pages{levelPerStage, stageMax, stageCurrent, SortBall_GameManager::AllLevelCount()};
    pages.Next();
    stageCurrent = pages.current;
    if (auto* ui = SortBall_UIController::Instance) ui->SplashFade();
    RefreshSelectUI();
}

void SortBall_LevelSelectedUI::PreviousStageOnClick() {
    Kit::LevelPages pages{levelPerStage, stageMax, stageCurrent, SortBall_GameManager::AllLevelCount()};
    pages.Previous();
    stageCurrent = pages.current;
    if (auto* ui = SortBall_UIController::Instance) ui->SplashFade();
    RefreshSelectUI();
}

}  // namespace Velmora::SortBall
