#pragma once
// The level picker: chapters of N level buttons over all the game's levels, the reached ones
// open, the highest one marked; the panel slides in from the left and out again.
#include "games/kit/LevelSelect.h"

namespace Velmora::Tumbleway {

class TW_LevelSelected : public Kit::LevelSelect {
  public:
    Transform* panel = nullptr;  // its own transform when unset
    Button* close = nullptr;
    bool isUnlockAll = false;

    TW_LevelSelected();
    void Start() override;
    void OnShow();
    void OnClose();
    void ContinueGame();
    bool OnScreen() const;

  private:
    Transform& Panel() { return panel ? *panel : transform(); }
};

}  // namespace Velmora::Tumbleway
