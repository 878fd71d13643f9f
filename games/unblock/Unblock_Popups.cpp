/*
 * Turns button clicks and show requests into panel slides, coins and calls to the game manager.
 * Next and Replay pass their action to OnClose, so the manager acts after the win panel has gone
 * down. The message popup is reached through one static pointer, which Instance looks up when it
 * is empty; Show fills the texts and the button before the panel slides in.
 */
#include "games/unblock/Unblock_Popups.h"

#include "games/unblock/Unblock_GameManager.h"
#include "hub/GM_Analytics.h"
#include "hub/GM_Utils.h"
#include "hub/SoundManager.h"
#include "platform/input.h"
#include "platform/tweens_on.h"

namespace Velmora::Unblock {
namespace {

// Off the bottom of the screen.
float ScreenHeight() {
    return Kit::OffScreenHeight();
}

}  // namespace

// ---- win popup ----

void Unblock_WinPopup::OnShow() {
    // Each call pays another 50 coins, so it must run once per win; the win screen's "+50" label
    // is a separate text.
    GM_Utils::AddCoin(50);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayWin();
    GM_Analytics::OnWinGame(Unblock_GameManager::kGameName, Unblock_GameManager::levelCurrent, 0);
    Rise();
}

void Unblock_WinPopup::OnNextButtonClicked() {
    OnClose([] {
        if (Unblock_GameManager* manager = Unblock_GameManager::Instance()) manager->OnWinNext();
    });
}

void Unblock_WinPopup::OnReplayButtonClicked() {
    OnClose([] {
        if (Unblock_GameManager* manager = Unblock_GameManager::Instance()) manager->OnWinReplay();
    });
}

void Unblock_WinPopup::OnVideoClicked() {
    // No OnClose here: the click itself leaves the popup up.
    if (Unblock_GameManager* manager = Unblock_GameManager::Instance()) manager->OnWinVideo();
}

// ---- tutorial popup ----

void UB_PopupTutorial::OnShow() {
    Kit::UI::SlidePanelIn(gameObject, content, -1500, 0.2f);
}

void UB_PopupTutorial::OnClose() {
    Kit::UI::SlidePanelOut(gameObject, content, -1500, 0.2f);
}

// ---- message popup ----

Unblock_Popup* Unblock_Popup::Instance() {
    if (!instance_) instance_ = FindObjectOfType<Unblock_Popup>(true);
    return instance_;
}

void Unblock_Popup::Awake() {
    if (!instance_) instance_ = this;
    gameObject->SetActive(false);
}

void Unblock_Popup::OnDestroy() {
    // Only the registered popup clears the pointer; a second one going away must not unhook the
    // first.
    if (instance_ == this) instance_ = nullptr;
}

void Unblock_Popup::Show(const std::string& titleText, const std::string& contentText,
                         std::function<void()> callback) {
    Unblock_Popup* popup = Instance();
    if (!popup) return;
    if (popup->title) popup->title->text = titleText;
    if (popup->content) popup->content->text = contentText;
    if (popup->button) {
        // Listeners add up, so without this an earlier Show's callback would fire along with the
        // new one.
        popup->button->onClick.RemoveAllListeners();
        if (callback) popup->button->onClick.AddListener(std::move(callback));
    }
    Kit::UI::SlidePanelIn(popup->gameObject, popup->ui_Container, -ScreenHeight(), 0.2f);
}

void Unblock_Popup::OnClose() {
    Kit::UI::SlidePanelOut(gameObject, ui_Container, -ScreenHeight(), 0.2f);
}

// ---- button sound ----

void Unblock_AnimationButton::Start() {
    if (Button* button = GetComponent<Button>()) {
        button->onClick.AddListener([] {
            if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayButton();
        });
    }
}

}  // namespace Velmora::Unblock
