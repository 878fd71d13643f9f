#pragma once
// The screens around the board: the game screen's controller and buttons, the message popup and
// its controller, the win popup, the pressed-button effect and the settings panel.
#include <functional>
#include <string>
#include <vector>

#include "games/kit/ScreenController.h"
#include "games/kit/look/KitArt.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace Velmora::SortBall {

class SortBall_LevelSelectedUI;
class SortBall_StoreManager;

// Every button: the button sound and a quick bounce on a press.
class SortBall_AnimationButton : public Component {
  public:
    int PointerHandlerMask() const override { return kHandlesDownUp; }
    void OnPointerDown(PointerEventData&) override;
};

class SortBall_Popup : public Component {
  public:
    Text* notifyText = nullptr;
    Transform* content = nullptr;
    std::function<void()> ac;
    // The message popup's icon, redrawn in `accent` for what each message is about.
    UIImage* icon = nullptr;
    Color accent = Color::White();

    void SetIcon(Kit::Art::Icon kind);

    void OnShow(const std::string& notify, std::function<void()> action);
    void OnOKClick();
    void OnClose();
};

class SortBall_PopupController : public Component {
  public:
    SortBall_Popup* popup = nullptr;
    SortBall_Popup* tutorialLevel1 = nullptr;

    void ShowNotify(const std::string& data, std::function<void()> ac);
    // A message with the icon of what it is about (ShowNotify's is the hint bulb).
    void ShowNotice(const std::string& data, std::function<void()> ac, Kit::Art::Icon icon);
    void ShowTutorialLevel1();
    void ShowCannotAddMoreTube();
    void ShowCannotBackMovement();
    void ADSNotExist();
};

class SortBall_PopupWin : public Component {
  public:
    Transform* nextBtn = nullptr;
    std::vector<Transform*> star;
    Text* coinText = nullptr;
    Text* levelText = nullptr;
    bool isShowing = false;

    void OnShow();
    void Close();  // hides and resets the pool
    void NextClickButton();
};

class SortBall_Settings : public Component {
  public:
    UIImage* musicIcon = nullptr;
    SpritePtr on, off;
    Transform* content = nullptr;
    std::string policyUrl;

    void OnEnable() override;
    void OnShow();
    void OnClose();
    void OnClickMusicButton();
    void OnClickPolicy();
};

class SortBall_UIController : public Kit::ScreenController<SortBall_UIController> {
  public:
    Text* levelPlay = nullptr;
    Text* playBackText = nullptr;
    SortBall_PopupWin* winPopup = nullptr;
    SortBall_LevelSelectedUI* levelSelectedUI = nullptr;
    SortBall_PopupController* popupController = nullptr;
    SortBall_StoreManager *storeBallUI = nullptr, *storeBackgroundUI = nullptr;  // the two skin stores
    SortBall_Settings* settings = nullptr;

    void SplashFade();
    void ShowLevelSelected();
    void CloseLevelSelect();
    void BackGameOnClick();
    void ShowTutorial();
    void ShowTutlv1();
    void ShowSettings();
    void OpenStoreUI();
    void CloseStoreUI();
    void OpenStoreBackgroundUI();
    void CloseStoreBackgroundUI();
    void RefreshStore();
    void AddTubeOnClick();
    void RewindPlayOnClick();
    void ReplayGameOnClick();
    void BackToGameHub();
    void ShowPopup(const std::string& v);
    void ShowUIWin();
};

}  // namespace Velmora::SortBall
