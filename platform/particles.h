#pragma once
// Simple particle bursts (confetti, sparkles, dust): Play() throws `count` sprites outward; they
// fall, spin and fade over their lifetime.
#include <vector>

#include "platform/render.h"

namespace Velmora {

class ParticleBurst : public Renderer2D {
  public:
    SpritePtr sprite;
    std::vector<Color> colors{Color::White()};
    int count = 24;
    float lifetime = 1.0f;
    float speedMin = 2, speedMax = 5;       // world units per second
    float sizeMin = 0.1f, sizeMax = 0.25f;  // world units
    float gravity = -6;
    float spreadDegrees = 360;  // around `direction`
    float direction = 90;
    bool loop = false;  // keep emitting `count` per second
    bool playOnEnable = false;
    bool useUnscaledTime = false;

    void Play();
    void Stop();  // clears what is flying
    bool isPlaying() const { return !particles_.empty() || emitting_; }
    void OnEnable() override;
    void Update() override;
    void Draw(RenderDevice& device, const Camera& camera) override;

  private:
    struct Particle {
        Vec2 pos, vel;
        float age, life, size, spin, angle;
        Color color;
    };
    void Emit(int n);
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emitCarry_ = 0;
};

}  // namespace Velmora
