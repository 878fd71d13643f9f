#include "games/tumbleway/TW_LevelSelected.h"

#include "games/kit/rules/LevelPages.h"
#include "games/tumbleway/TW_GameManager.h"
#include "games/tumbleway/TW_UIController.h"
#include "platform/tweens_on.h"

namespace Velmora::Tumbleway {

void TW_LevelButton::Init(int id, bool current, bool unlock) {
    ID = id;
    if (level1) level1->text = std::to_string(id);
    if (level2) level2->text = std::to_string(id);
    for (GameObject* o : {lockObject, unlockObject, starCurrent, starPass}) {
        if (o) o->SetActive(false);
    }
    passed = unlock;
    if (GameObject* look = unlock ? unlockObject : lockObject) look->SetActive(true);
    if (GameObject* star = current ? starCurrent : starPass) star->SetActive(true);
    Button* button = btn ? btn : GetComponent<Button>();
    if (button) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnLevelClicked(); });
    }
}

void TW_LevelButton::OnLevelClicked() {
    if (!passed) return;
    TW_GameManager* manager = TW_GameManager::Instance;
    if (!manager) return;
    if (manager->ui && manager->ui->levelSelected) manager->ui->levelSelected->OnClose();
    manager->GoToLevel(ID, true);
}

void TW_LevelSelected::Start() {
    if (next)
        next->onClick.AddListener([this] {
            NextChapter();
            RefreshUI();
        });
    if (back)
        back->onClick.AddListener([this] {
            PreviousChapter();
            RefreshUI();
        });
    if (close) close->onClick.AddListener([this] { ContinueGame(); });
}

void TW_LevelSelected::OnEnable() {
    int n = static_cast<int>(levels.size());
    if (n == 0) return;
    // Chapters of N, rounded up (a short last chapter); the highest level's chapter opens.
    const Kit::LevelPages pages =
        Kit::LevelPages::Open(n, levelMax, TW_GameManager::levelMax, {Kit::PageRule::Count::RoundUp, true});
    currentChapter = pages.current;
    maxChapter = std::max(1, pages.pages);
    RefreshUI();
}

void TW_LevelSelected::RefreshUI() {
    int n = static_cast<int>(levels.size());
    int reached = TW_GameManager::levelMax;
    for (int i = 0; i < n; ++i) {
        TW_LevelButton* button = levels[i];
        if (!button) continue;
        int id = currentChapter * n + i + 1;
        Tweens::Kill(&button->transform());
        button->transform().localScale = {0, 0, 0};
        Tw::Scale(button->transform(), 1.f, 0.2f);
        button->Init(id, id == reached, id <= reached || isUnlockAll);
        button->gameObject->SetActive(id <= levelMax);
    }
    if (chapterText) {
        int first = currentChapter * n + 1;
        int last = std::min(levelMax, first + n - 1);
        chapterText->text = "LEVELS " + std::to_string(first) + " - " + std::to_string(last);
    }
}

void TW_LevelSelected::NextChapter() {
    Kit::LevelPages pages{static_cast<int>(levels.size()), maxChapter, currentChapter, levelMax};
    pages.Next();
    currentChapter = pages.current;
}

void TW_LevelSelected::PreviousChapter() {
    Kit::LevelPages pages{static_cast<int>(levels.size()), maxChapter, currentChapter, levelMax};
    pages.Previous();
    currentChapter = pages.current;
}

void TW_LevelSelected::OnShow() {
    if (!gameObject->activeSelf()) {
        gameObject->SetActive(true);  // enabling opens the chapter of the highest level reached
    } else {
        // Still active from an earlier visit: keep its chapter but show what has been reached since.
        RefreshUI();
    }
    Tweens::Kill(&Content());
    Tw::AnchorPos(Content(), Vec2{0, Content().anchoredPosition.y}, 0.25f);
}

void TW_LevelSelected::OnClose() {
    Tweens::Kill(&Content());
    Tw::AnchorPos(Content(), Vec2{-2.f * Canvas::Size().x, Content().anchoredPosition.y}, 0.25f);
}

void TW_LevelSelected::ContinueGame() {
    OnClose();
    if (TW_GameManager::Instance && TW_GameManager::Instance->ui)
        TW_GameManager::Instance->ui->OpenDoor(nullptr);
}

bool TW_LevelSelected::OnScreen() const {
    const Transform& c = content ? *content : transform();
    return gameObject->activeInHierarchy() && c.anchoredPosition.x > -Canvas::Size().x;
}

}  // namespace Velmora::Tumbleway
