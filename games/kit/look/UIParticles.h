#pragma once
// A particle burst on a canvas (confetti over a win screen, which world particles would sit
// under): Play() throws `count` pieces out from the element's centre; they fall, spin and fade
// over their lifetime. Sizes and speeds are in canvas units; it takes no pointer hits.
#include <vector>

#include "platform/render.h"
#include "platform/ui.h"

namespace Velmora::Kit {

class UIParticleBurst : public Graphic {
  public:
    SpritePtr sprite;  // tinted by the colours; a soft disc when unset
    std::vector<Color> colors{Color::White()};
    int count = 40;
    float lifetime = 1.6f;
    float speedMin = 500, speedMax = 1300;  // canvas units per second
    float sizeMin = 18, sizeMax = 34;
    float gravity = -1400;
    float spreadDegrees = 70;  // around `direction`
    float direction = 90;      // degrees, counter-clockwise from the right
    bool loop = false;         // keep throwing `count` per second until Stop

    UIParticleBurst() { raycastTarget = false; }
    void Play();
    void Stop();  // clears what is flying
    bool isPlaying() const { return !particles_.empty() || emitting_; }
    void Update() override;
    void DrawUI(RenderDevice& device, const Affine& toScreen, float alpha) override;

  private:
    struct Particle {
        Vec2 pos, vel;
        float age, life, size, spin, angle;
        Color color;
    };
    void Emit(int n);
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float carry_ = 0;
};

}  // namespace Velmora::Kit
