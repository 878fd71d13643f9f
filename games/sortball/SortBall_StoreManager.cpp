/*
 * Fills the skin stores with buttons and turns a press into a chosen skin. The first time a store
 * is enabled it makes its buttons from the skin data; later it redraws those it has. A press on an
 * unlocked skin picks it through the game manager, while a locked one first asks for a rewarded
 * video and is picked in that video's callback. Both paths end in a refresh through the UI
 * controller, so the buttons of both stores show the new state.
 */
#include "games/sortball/SortBall_StoreManager.h"

#include "ads/ADSManager.h"
#include "games/sortball/SortBall_GameManager.h"
#include "games/sortball/SortBall_SoundManager.h"
#include "games/sortball/SortBall_UIController.h"
#include "hub/Toast.h"
#include "platform/tweens_on.h"

namespace Velmora::SortBall {
namespace {

// Falls back to the shipped data while there is no game manager or it has no data set, so buttons
// can still be drawn.
const SortBall_Data& Data() {
    auto* manager = SortBall_GameManager::Instance;
    return manager && manager->data ? *manager->data : SortBall_Data::Shipped();
}

}  // namespace

void SortBall_SkinButton::InitSkin(const std::string& name) {
    skinName = name;
    const SortBall_Data& data = Data();
    auto* manager = SortBall_GameManager::Instance;
    if (nameText) nameText->text = name;
    if (type == TYPE::BALL) {
        isUnlock = SortBall_GameManager::IsUnlockBallSkin(name);
        const SortBall_Data::Ball* skin = data.GetSkinBall(name);
        if (skinImage && skin) skinImage->sprite = isUnlock ? skin->IconStoreOn : skin->IconStoreOff;
        if (background) background->sprite = isUnlock ? data.roundBallUnlock : data.roundBallLock;
        // Runs after the locked/unlocked choice so that the skin in use overrides it.
        if (background && manager && manager->ballSkin == name) background->sprite = data.roundBallCurrent;
    } else {
        isUnlock = SortBall_GameManager::IsUnlockBackgroundSkin(name);
        const SortBall_Data::Background* skin = data.GetBackground(name);
        if (skinImage && skin) skinImage->sprite = isUnlock ? skin->bgIconOn : skin->bgIconOff;
        if (background) background->sprite = isUnlock ? data.roundBgUnlock : data.roundBgLock;
        if (background && manager && manager->backgroundSkin == name)
            background->sprite = data.roundBgCurrent;
    }
    if (adIcon) adIcon->SetActive(!isUnlock);
}

void SortBall_SkinButton::OnClick() {
    // Name and kind are copied, so a reward callback that runs later does not depend on this
    // button still existing or keeping its skin.
    const std::string name = skinName;
    const TYPE kind = type;
    auto choose = [name, kind] {
        if (kind == TYPE::BALL)
            SortBall_GameManager::SetSkin(name);
        else
            SortBall_GameManager::SetSkinBackground(name);
    };
    auto refresh = [] {
        if (auto* ui = SortBall_UIController::Instance) ui->RefreshStore();
    };
    if (isUnlock) {
        choose();
    } else {
        const bool shown = ADSManager::ads && ADSManager::ads->ShowRewardedAd(
                                                  [choose, refresh] {
                                                      choose();
                                                      if (auto* sound = SortBall_SoundManager::Instance)
                                                          sound->PlayRewarded();
                                                      // Needed besides the refresh at the end of OnClick,
                                                      // which may already have run, with the skin still
                                                      // locked, by the time the reward arrives.
                                                      refresh();
                                                  },
                                                  false, false);
        if (!shown) Toast::Show("ADS is not available");
    }
    refresh();
}

void SortBall_StoreManager::OnShow() {
    gameObject->SetActive(true);
    if (!contentUI) return;
    Tweens::Kill(contentUI);
    // The slide starts 1920 units below its resting place at y 0; x is kept.
    contentUI->anchoredPosition.y = -1920;
    Tw::AnchorPos(*contentUI, {contentUI->anchoredPosition.x, 0}, 0.3f);
}

void SortBall_StoreManager::OnClose() {
    // The object stays active until the 0.3 s slide down ends, otherwise the panel would vanish at
    // once. Without a panel there is nothing to wait for.
    GameObject* self = gameObject;
    if (!contentUI) {
        self->SetActive(false);
        return;
    }
    Tweens::Kill(contentUI);
    Tw::AnchorPos(*contentUI, {contentUI->anchoredPosition.x, -1920}, 0.3f)->OnComplete([self] {
        self->SetActive(false);
    });
}

void SortBall_StoreManager::OnEnable() {
    if (listButtonSkins.empty())
        GenerateButtons();
    else
        RefreshSkinStore();
}

void SortBall_StoreManager::GenerateButtons() {
    if (!skinButtonTemplate || !contentLevel) return;
    for (const auto& entry : Data().listBalls) {
        auto* button = Instantiate(skinButtonTemplate, contentLevel)->GetComponent<SortBall_SkinButton>();
        button->type = type;
        button->InitSkin(entry.skinName);
        listButtonSkins.push_back(button);
    }
}

void SortBall_StoreManager::RefreshSkinStore() {
    for (SortBall_SkinButton* button : listButtonSkins) button->InitSkin(button->skinName);
}

}  // namespace Velmora::SortBall
