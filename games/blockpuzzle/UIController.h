#pragma once
// The game's screens: the score and its points popup, the typed tutorial text and its panel, and
// the top bar's home, replay and share buttons.
#include <string>

#include "platform/animator.h"
#include "platform/ui.h"

namespace Velmora::BlockFit {

class BoardManager;
class EndGameComponent;

class UIController : public Component {
  public:
    static inline UIController* Instance = nullptr;
    static constexpr float kTypeStep = 0.02f;

    BoardManager* boardManager = nullptr;
    EndGameComponent* endGameComponent = nullptr;
    Text* score = nullptr;
    Text* best = nullptr;
    Animator* animScore = nullptr;
    Text* animScoreText = nullptr;
    Text* TutorialText = nullptr;
    Transform* TutorialOb = nullptr;
    int popups = 0;  // points popups fired in this scene

    void Awake() override;
    void OnDestroy() override;

    void PopupAnim(int points);
    void SetTutorialText(const std::string& text);
    void SetOffTutorial();
    void SetScore(int value);
    void ReplayGame();
    void Home();
    void Share();
    // The text being typed out ("" once done or cleared).
    const std::string& typing() const { return typing_; }

  private:
    Routine ActionChu();
    std::string typing_;
    RoutineId typingRoutine_ = 0;
};

// The store page link the share text ends with.
std::string ShareText();

}  // namespace Velmora::BlockFit
