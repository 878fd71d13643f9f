#pragma once
// The hub menu: one button per registered game, coin text, settings, share, rate and free coins,
// and the hooks through which every game returns to the hub.
#include <functional>
#include <memory>
#include <vector>

#include "hub/DataGW.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "platform/ui.h"

class ButtonGame;
class GM_SettingsPopup;
class Popup;

class MenuPanel : public Velmora::Component {
  public:
    // Hooks published by the first hub of the process; they outlive the hub scene.
    // A game's Home: `if (MenuPanel::openMenu) MenuPanel::openMenu();` (hides the banner and loads
    // "Menu"). Unset until a hub has started.
    static inline std::function<void()> openMenu;
    static inline std::function<void()> openGame;  // does nothing
    // The current hub's loading overlay for a scene load.
    static inline std::function<void(std::shared_ptr<Velmora::AsyncOperation>)> onLoadGame;
    // Sets `openMenu` and `openGame` unless a hub already has. A game opened straight from the
    // command line (no hub has run yet) calls this so that its Home leads to the hub as usual.
    static void PublishReturnHooks();

    // Authored references.
    std::function<Velmora::GameObject*(Velmora::Transform*)> gameBtnTemplate;
    DataGW* data = nullptr;
    Velmora::Transform* parentButton = nullptr;
    Velmora::ContentSizeFitter* contentSizeFitter = nullptr;
    Velmora::Text* coin = nullptr;
    GM_SettingsPopup* settings = nullptr;
    Velmora::UIImage* Loading = nullptr;
    Popup* popup = nullptr;
    Velmora::Text* emptyText = nullptr;  // shown when no game is registered

    // Run-time state.
    std::unique_ptr<std::vector<ButtonGame*>> listButtons;
    Velmora::TweenPtr se;

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void OnRefreshUI();
    void LoadingScene(std::shared_ptr<Velmora::AsyncOperation> operation);
    void Settings();
    void Share();
    void Rate();
    void Video();

  private:
    static inline MenuPanel* loadGameOwner_ = nullptr;  // whose LoadingScene onLoadGame runs
};
