/*
 * Fills the hub's list of games and connects the hub to scene loading. Start clones the buttons
 * once, refreshes them and the coin text, and then publishes onLoadGame. A load operation passed
 * to that hook reaches LoadingScene, which holds the new scene back until the cover has faded in.
 * The return hooks are separate because they must still work after this hub is gone.
 */
#include "hub/MenuPanel.h"

#include "ads/ADSManager.h"
#include "hub/ButtonGame.h"
#include "hub/GM_SettingsPopup.h"
#include "hub/GM_Utils.h"
#include "hub/Popup.h"
#include "hub/app_shell.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/tweens_on.h"

using namespace Velmora;

namespace {
Routine FixListSizeLater(ContentSizeFitter* fitter) {
    co_await WaitForSeconds{1.0f};
    // The list's size was worked out once; keep it from here on.
    if (fitter) fitter->SetEnabled(false);
}
}  // namespace

void MenuPanel::OnEnable() {
    if (ADSManager::ads) ADSManager::ads->HideBanner();
}

void MenuPanel::Start() {
    if (ADSManager::ads) ADSManager::ads->HideBanner();
    // A null list means the buttons haven't been built yet; an empty one means they have and no
    // game qualified.
    if (!listButtons) {
        listButtons = std::make_unique<std::vector<ButtonGame*>>();
        if (data && gameBtnTemplate && parentButton) {
            for (const DataGW::Game& game : data->listGames) {
                // Checked before cloning, so a listed game without a scene gets no button.
                if (!SceneRegistry::Has(game.name)) {
                    Log::Error("Error: the hub lists \"" + game.name +
                               "\" but the app has no scene of that name; skipped");
                    continue;
                }
                GameObject* clone = Instantiate(gameBtnTemplate, parentButton);
                auto* button = clone ? clone->GetComponent<ButtonGame>() : nullptr;
                if (!button) {
                    Log::Error("Error: the game button template has no ButtonGame");
                    // Otherwise the unusable clone would stay visible under the list's parent.
                    if (clone) GameObject::Destroy(clone);
                    continue;
                }
                button->InitGameButton(game, 3);
                listButtons->push_back(button);
            }
        }
        // Also shown when the data, template or parent is missing, since the list is then empty as
        // well.
        if (emptyText) emptyText->gameObject->SetActive(listButtons->empty());
        StartCoroutine(FixListSizeLater(contentSizeFitter));
    }
    OnRefreshUI();

    onLoadGame = nullptr;
    // The hook captures this hub, which is why OnDestroy has to clear it.
    onLoadGame = [this](std::shared_ptr<AsyncOperation> operation) { LoadingScene(std::move(operation)); };
    loadGameOwner_ = this;
    PublishReturnHooks();
}

void MenuPanel::PublishReturnHooks() {
    // Set once and captures no hub, so it can run from a game after the hub's scene has been
    // unloaded.
    if (!openMenu) {
        openMenu = [] {
            if (ADSManager::ads) ADSManager::ads->HideBanner();
            // Home pressed twice while the hub is loading would build the hub twice.
            static std::weak_ptr<AsyncOperation> loading;
            // Blocks a second load only while the first is alive, unfinished and not failed, so a
            // failed load can be tried again.
            if (auto pending = loading.lock(); pending && !pending->isDone && !pending->failed) return;
            loading = SceneManager::LoadSceneAsync("Menu");
        };
    }
    if (!openGame) openGame = [] {};
}

// The owner test matters when a new hub starts before the old one is destroyed: clearing
// regardless would remove the new hub's hook.
void MenuPanel::OnDestroy() {
    // The hook belongs to this hub; a later hub publishes its own.
    if (loadGameOwner_ == this) {
        onLoadGame = nullptr;
        loadGameOwner_ = nullptr;
    }
}

void MenuPanel::OnRefreshUI() {
    if (coin) coin->text = std::to_string(int(GM_Utils::COIN));
    // An entrance still running would go on scaling the buttons that are reset below.
    if (se) se->Kill();
    auto sequence = Tweens::NewSequence();
    sequence->SetLink(gameObject->AliveToken());
    se = sequence;
    if (!listButtons) return;
    for (ButtonGame* button : *listButtons) {
        // Every button drops to zero in this one pass, while the appended tweens play one after
        // another, so later buttons stay invisible until their turn.
        button->transform().localScale = {0, 0, 1};
        sequence->Append(button->ScaleOne());
        button->UpdateGame();
    }
}

void MenuPanel::LoadingScene(std::shared_ptr<AsyncOperation> operation) {
    if (!operation) return;
    // Each path from here must set this back to true, or the loaded scene would never appear.
    // Without a cover image that happens at once.
    operation->allowSceneActivation = false;
    if (!Loading) {
        operation->allowSceneActivation = true;
        return;
    }
    Loading->gameObject->SetActive(true);
    Loading->color.a = 0;
    // The callback holds the shared pointer, which keeps the operation alive through the fade.
    Tw::Fade(*Loading, 1, 0.2f)->OnComplete([operation] { operation->allowSceneActivation = true; });
}

void MenuPanel::Settings() {
    if (settings) settings->Open();
}

void MenuPanel::Share() {
    const auto& s = Velmora::Settings::Current();
    // An empty share link falls back to the store page's address.
    const std::string& link = s.shareUrl.empty() ? s.storeUrl : s.shareUrl;
    Shell::ShareText("This game is awesome!! " + link);
}

void MenuPanel::Rate() {
    Shell::OpenStorePage();
}

void MenuPanel::Video() {
    if (!ADSManager::ads) return;
    // The reward may arrive after this object is destroyed, so the callback tests the token before
    // it touches a member.
    auto alive = std::weak_ptr<void>(gameObject->AliveToken());
    ADSManager::ads->ShowRewardedAd(
        [this, alive] {
            // The wallet is credited even if the hub is gone by the time the reward arrives.
            GM_Utils::AddCoin(100);
            if (alive.expired()) return;
            if (popup) popup->OnShow();
            if (coin) coin->text = std::to_string(int(GM_Utils::COIN));
        },
        true, false);
}
