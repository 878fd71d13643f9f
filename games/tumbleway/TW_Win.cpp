#include "games/tumbleway/TW_Win.h"

#include "games/tumbleway/TW_GameManager.h"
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

}  // namespace Velmora::Tumbleway
