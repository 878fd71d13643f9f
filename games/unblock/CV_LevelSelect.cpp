#include "games/unblock/CV_LevelSelect.h"

#include <algorithm>
#include <string>

#include "games/kit/look/KitArt.h"
#include "games/kit/rules/LevelPages.h"
#include "games/unblock/UnBlock_UIController.h"
#include "games/unblock/Unblock_GameManager.h"
#include "platform/palette.h"

namespace Velmora::Unblock {

// ---- one level button ----

void CV_LevelButton::SetUI(int id, bool isUnlocked, bool isCurrent) {
    ID = id;
    unlock = isUnlocked;
    current = isUnlocked && isCurrent;
    if (levelID) {
        levelID->text = std::to_string(id);
        levelID->color = current ? Kit::GameAccent("unblock") : Palette::kText;
    }
    if (image) image->sprite = current && current1 ? current1 : unlock ? unlocked : locked;
    if (lockIcon) lockIcon->SetActive(!unlock);
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] {
        if (!unlock) return;
        Unblock_GameManager::SetLevelCurrent(ID);
        if (UnBlock_UIController* ui = UnBlock_UIController::Instance()) ui->ClickPlayGame();
    });
}

void CV_LevelButton::OnPointerDown(PointerEventData&) {
    if (image) image->sprite = current && current2 ? current2 : unlock ? unlocked2 : locked2;
}

void CV_LevelButton::OnPointerUp(PointerEventData&) {
    if (image) image->sprite = current && current1 ? current1 : unlock ? unlocked : locked;
}

// ---- pages ----

void CV_LevelSelect::Start() {
    if (next) next->onClick.AddListener([this] { NextPage(); });
    if (previous) previous->onClick.AddListener([this] { PreviousPage(); });
}

void CV_LevelSelect::NextPage() {
    if (maxChapter <= 0) return;
    Kit::LevelPages pages{levelCount, maxChapter, currentChapter, MaxLevel};
    pages.Next();
    currentChapter = pages.current;
    Refresh();
}

void CV_LevelSelect::PreviousPage() {
    if (maxChapter <= 0) return;
    Kit::LevelPages pages{levelCount, maxChapter, currentChapter, MaxLevel};
    pages.Previous();
    currentChapter = pages.current;
    Refresh();
}

void CV_LevelSelect::OnEnable() {
    levelCount = static_cast<int>(listLevel.size());
    // Pages of levelCount, rounded down; past the select's last level the player's page does not
    // exist: the last one opens.
    const Kit::LevelPages pages = Kit::LevelPages::Open(levelCount, MaxLevel, Unblock_GameManager::levelMax,
                                                        {Kit::PageRule::Count::RoundDown, true});
    maxChapter = pages.pages;
    currentChapter = pages.current;
    Refresh();
}

void CV_LevelSelect::Refresh() {
    if (listLevel.empty()) return;
    for (int i = 0; i < static_cast<int>(listLevel.size()); ++i) {
        const int id = levelCount * currentChapter + i + 1;
        CV_LevelButton* button = listLevel[i];
        button->gameObject->SetActive(id <= MaxLevel);
        button->SetUI(id, Unblock_GameManager::levelMax >= id, Unblock_GameManager::levelMax == id);
    }
    if (pageLabel) {
        const int first = levelCount * currentChapter + 1;
        const int last = std::min(MaxLevel, first + levelCount - 1);
        pageLabel->text = "Levels " + std::to_string(first) + " - " + std::to_string(last);
    }
}

}  // namespace Velmora::Unblock
