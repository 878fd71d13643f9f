#pragma once
// The win panel: the board shown small, three stars, +99 coins, the coin video, share and Next.
#include <vector>

#include "platform/ui.h"

namespace Velmora::Jigsaw {

class UIBurst;

inline constexpr int kWinCoins = 99;

class starFxController : public Component {
  public:
    std::vector<GameObject*> starFX;
    int ea = 3;
    int currentEa = 0;
    float delay = 0.28f;
    float currentDelay = 0;
    bool isEnd = false;
    void OnEnable() override;
    void Update() override;
};

class WinComponent : public Component {
  public:
    Transform* boardPreview = nullptr;
    Text* textCoinGet = nullptr;
    UIBurst* effectCoin = nullptr;
    std::vector<Transform*> rects;
    GameObject* nextButton = nullptr;
    bool isShowing = false;

    void OnShow(Transform* board);
    void NextClick();
    void Plus99Coins();
    void Share();
};

}  // namespace Velmora::Jigsaw
