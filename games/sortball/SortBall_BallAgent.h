#pragma once
// One ball on the board: its colour id and the skin it shows. Balls live in world space, not
// under their tube; the tube's stack says which tube holds them.
#include <string>

#include "platform/render.h"

namespace Velmora::SortBall {

class SortBall_TubeAgent;

class SortBall_BallAgent : public Component {
  public:
    int ID = 0;
    std::string skin = "Default";
    SpriteRenderer* sr = nullptr;

    // The tube this ball is flying to, until it has landed there.
    SortBall_TubeAgent* landingOn = nullptr;
    // Bumped whenever the ball's motion is replaced, so a stale landing never runs.
    unsigned motion = 0;

    void Init(int id, const std::string& skinName);
    void HandleSetSkinEvent(const std::string& skinName);
    void SetDiameter(float diameter) {
        if (sr) sr->SetSize({diameter, diameter});
    }

    // Stops the ball's tweens; a landing that was under way is finished at once (its tube's
    // particle and the win test), so nothing the flight promised is lost.
    void StopMotion();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void ShowSprite();
};

}  // namespace Velmora::SortBall
