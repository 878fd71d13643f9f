#pragma once
// The game-over screen: the no-space-left words one by one, then the shrunken board, the score
// and the buttons (replay, home, share, the 99-coin video).
#include <vector>

#include "platform/ui.h"

namespace Velmora::BlockFit {

class BoardManager;

class EndGameComponent : public Component {
  public:
    static constexpr int kVideoCoins = 99;
    static constexpr float kPreviewScale = 0.6f;

    GameObject* textParent = nullptr;
    std::vector<Transform*> NoSpaceLeftTexts;
    GameObject* content = nullptr;
    Transform* previewPivot = nullptr;
    std::vector<Transform*> Buttons;
    bool isShow = false;
    BoardManager* boardManager = nullptr;
    Text* scoreText = nullptr;
    Text* bestText = nullptr;
    Text* rewardText = nullptr;  // the coins this game paid ("+N")
    int shown = 0;               // times the screen opened in this scene
    int paid = 0;                // coins the last game over paid
    bool ready = false;          // the buttons are in

    void OnShow();
    void Replay();
    void Claim99();
    void Home();
    void Share();

  private:
    Routine ShowSequence();
};

}  // namespace Velmora::BlockFit
