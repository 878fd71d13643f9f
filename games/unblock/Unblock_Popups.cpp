#include "games/unblock/Unblock_Popups.h"

#include <algorithm>

#include "games/unblock/Unblock_GameManager.h"
#include "hub/GM_Analytics.h"
#include "hub/GM_Utils.h"
#include "hub/SoundManager.h"
#include "platform/input.h"
#include "platform/tweens_on.h"

namespace Velmora::Unblock {
namespace {

void SetLocalY(Transform& t, float y) {
    Vec3 p = t.localPosition();
    p.y = y;
    t.SetLocalPosition(p);
}

TweenPtr LocalMoveY(Transform& t, float y, float seconds) {
    Transform* p = &t;
    TweenPtr tween =
        Tweens::To([p] { return p->localPosition().y; }, [p](float v) { SetLocalY(*p, v); }, y, seconds);
    tween->SetTarget(p);
    tween->SetLink(t.gameObject->AliveToken());
    return tween;
}

// Off the bottom of the screen.
float ScreenHeight() {
    return Kit::OffScreenHeight();
}

}  // namespace

// ---- win popup ----

void Unblock_WinPopup::OnShow() {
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
    if (Unblock_GameManager* manager = Unblock_GameManager::Instance()) manager->OnWinVideo();
}

// ---- tutorial popup ----

void UB_PopupTutorial::OnShow() {
    gameObject->SetActive(true);
    if (!content) return;
    Tweens::Kill(content);
    SetLocalY(*content, -1500);
    LocalMoveY(*content, 0, 0.2f);
}

void UB_PopupTutorial::OnClose() {
    GameObject* popup = gameObject;
    if (!content) {
        popup->SetActive(false);
        return;
    }
    Tweens::Kill(content);
    LocalMoveY(*content, -1500, 0.2f)->OnComplete([popup] { popup->SetActive(false); });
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
    if (instance_ == this) instance_ = nullptr;
}

void Unblock_Popup::Show(const std::string& titleText, const std::string& contentText,
                         std::function<void()> callback) {
    Unblock_Popup* popup = Instance();
    if (!popup) return;
    if (popup->ui_Container) Tweens::Kill(popup->ui_Container);
    if (popup->title) popup->title->text = titleText;
    if (popup->content) popup->content->text = contentText;
    if (popup->button) {
        popup->button->onClick.RemoveAllListeners();
        if (callback) popup->button->onClick.AddListener(std::move(callback));
    }
    popup->gameObject->SetActive(true);
    if (!popup->ui_Container) return;
    SetLocalY(*popup->ui_Container, -ScreenHeight());
    LocalMoveY(*popup->ui_Container, 0, 0.2f);
}

void Unblock_Popup::OnClose() {
    GameObject* popup = gameObject;
    if (!ui_Container) {
        popup->SetActive(false);
        return;
    }
    Tweens::Kill(ui_Container);
    LocalMoveY(*ui_Container, -ScreenHeight(), 0.2f)->OnComplete([popup] { popup->SetActive(false); });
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
