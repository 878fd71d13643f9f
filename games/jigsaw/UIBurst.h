#pragma once
// A burst of small pictures on a canvas (confetti over the board, coins over the win panel): drawn
// with the UI, so it shows in front of the board as a world particle effect would not.
#include <vector>

#include "platform/ui.h"

namespace Velmora::Jigsaw {

class UIBurst : public Component {
  public:
    SpritePtr sprite;
    std::vector<Color> colors{Color::White()};
    int count = 60;
    float lifetime = 1.6f;
    float speedMin = 700, speedMax = 1500;  // canvas units per second
    float sizeMin = 18, sizeMax = 34;
    float gravity = -1800;
    float direction = 90, spreadDegrees = 70;
    bool spin = true;

    void Play();
    void Stop();
    bool isPlaying() const { return !pieces_.empty(); }
    void Update() override;
    void OnDisable() override { Stop(); }

  private:
    struct Piece {
        GameObject* object;
        Vec2 pos, vel;
        float age, life, angle, turn;
    };
    std::vector<Piece> pieces_;
    std::vector<GameObject*> spare_;
};

}  // namespace Velmora::Jigsaw
