#pragma once
// The popups of the game: the win popup with its stars and buttons, the tutorial popup, a
// message popup, and the click sound of the game's buttons.
#include <functional>
#include <string>
#include <vector>

#include "games/kit/WinScreen.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace Velmora::Unblock {

class Unblock_WinPopup : public Kit::RisingWinPopup {
  public:
    GameObject* nextButton = nullptr;
    GameObject* replayButton = nullptr;
    GameObject* videoButton = nullptr;

    // Rewards the win, shows the popup and slides its panel up; then the stars pop in.
    void OnShow();
    // Stars out and panel down; then hidden, then `ac`.
    void OnClose(std::function<void()> ac) { Sink(std::move(ac)); }
    void OnNextButtonClicked();
    void OnReplayButtonClicked();
    void OnVideoClicked();
};

class UB_PopupTutorial : public Component {
  public:
    Transform* content = nullptr;
    void OnShow();
    void OnClose();
};

class Unblock_Popup : public Component {
  public:
    static Unblock_Popup* Instance();

    Text* title = nullptr;
    Text* content = nullptr;
    Button* button = nullptr;
    Transform* ui_Container = nullptr;

    void Awake() override;
    void OnDestroy() override;
    static void Show(const std::string& title, const std::string& content, std::function<void()> callback);
    void OnClose();

  private:
    static inline Unblock_Popup* instance_ = nullptr;
};

// Put on a button: its clicks play the shared button sound.
class Unblock_AnimationButton : public Component {
  public:
    void Start() override;
};

}  // namespace Velmora::Unblock
