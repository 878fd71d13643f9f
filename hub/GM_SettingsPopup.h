#pragma once
// The hub's settings popup: vibration, music and sound-effects switches and two policy links.
#include <functional>
#include <string>

#include "platform/ui.h"

class GM_SettingsPopup : public Velmora::Component {
  public:
    Velmora::Button* vibrate = nullptr;
    Velmora::Button* sfx = nullptr;
    Velmora::Button* music = nullptr;
    Velmora::SpritePtr on, off;
    Velmora::Transform* rect = nullptr;

    void Start() override;
    void OnVibrateClick();
    void OnMusicClick();
    void OnSfxClick();
    void Open();
    void Hide();
    void Policy(const std::string& url);
    // Redraws the three buttons after their switches.
    void Refresh();

    // Builds the popup (hidden) over the whole parent.
    static GM_SettingsPopup* Build(Velmora::Transform* parent);

    // Stops Bird Sort's background music when music is turned off (Bird Sort sets it once it has
    // been played; unset before).
    static inline std::function<void()> stopBirdSortMusic;
};
