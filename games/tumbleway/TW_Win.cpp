#include "games/tumbleway/TW_Win.h"

#include "games/tumbleway/TW_GameManager.h"
#include "platform/input.h"
#include "platform/tweens_on.h"

namespace Velmora::Tumbleway {

void TW_Win::Start() {
    if (nextButton) {
        nextButton->onClick.AddListener([this] {
            // A short pause (a scale tween of the screen's own object to 1; the button's bounce owns
            // the button's scale) so the click is seen, then off to the next level.
            Tw::Scale(transform(), 1.f, 0.1f)->OnComplete([this] {
                OnClose([] {
                    if (TW_GameManager::Instance) TW_GameManager::Instance->NextLevel();
                });
            });
        });
    }
    if (doubleButton) {
        doubleButton->onClick.AddListener([] {
            if (TW_GameManager::Instance) TW_GameManager::Instance->DoubleCoins();
        });
    }
}

void TW_Win::ShowCoins(int earned, int total) {
    if (coinGameState) coinGameState->text = "+" + std::to_string(earned);
    if (coinUser) coinUser->text = std::to_string(total);
}

void TW_Win::OnShow() {
    closing_ = false;
    gameObject->SetActive(true);
    for (Transform* star : starList) star->localScale = {0, 0, 0};
    if (!containerUI) return;
    Tweens::Kill(containerUI);
    containerUI->anchoredPosition.y = -static_cast<float>(Canvas::Size().y);
    Transform* panel = containerUI;
    Tweens::To([panel] { return panel->anchoredPosition.y; },
               [panel](float v) { panel->anchoredPosition.y = v; }, kShownY, 0.3f)
        ->SetTarget(panel)
        .SetLink(panel->gameObject->AliveToken())
        .OnComplete([this] { AnimateStarList(); });
}

void TW_Win::AnimateStarList() {
    auto sequence = Tweens::NewSequence();
    for (Transform* star : starList) {
        star->localScale = {0, 0, 0};
        sequence->Append(Tw::Scale(*star, 1.f, 0.3f));
    }
    sequence->SetLink(gameObject->AliveToken());
}

void TW_Win::OnClose(std::function<void()> action) {
    if (closing_) return;  // one close at a time: a second press must not skip two levels
    closing_ = true;
    auto sequence = Tweens::NewSequence();
    for (Transform* star : starList) {
        Tweens::Kill(star);
        sequence->Join(Tw::Scale(*star, 0.f, 0.1f));
    }
    if (containerUI) {
        Tweens::Kill(containerUI);
        Transform* panel = containerUI;
        sequence->Join(Tweens::To([panel] { return panel->anchoredPosition.y; },
                                  [panel](float v) { panel->anchoredPosition.y = v; },
                                  -static_cast<float>(Canvas::Size().y), 0.3f)
                           ->SetTarget(panel)
                           .shared_from_this());
    }
    sequence->OnComplete([this, action] {
        gameObject->SetActive(false);
        closing_ = false;
        if (action) action();
    });
    sequence->SetLink(gameObject->AliveToken());
}

bool TW_Win::Settled() const {
    if (!gameObject->activeInHierarchy() || closing_ || !containerUI) return false;
    if (Tweens::IsTweening(containerUI) || std::abs(containerUI->anchoredPosition.y - kShownY) > 0.5f)
        return false;
    for (Transform* star : starList) {
        if (Tweens::IsTweening(star) || star->localScale.x < 0.999f) return false;
    }
    return true;
}

}  // namespace Velmora::Tumbleway
