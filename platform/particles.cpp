/*
 * Spawns short-lived particles at the object's position and moves them in world space, so those
 * already flying don't follow the object. Play emits one batch at once and, when looping, leaves
 * Update to add more each frame. Update then ages, moves and drops particles, and Draw maps the
 * survivors to the screen.
 */
#include "platform/particles.h"

#include "platform/random.h"
#include "platform/time.h"

namespace Velmora {

void ParticleBurst::OnEnable() {
    Renderer2D::OnEnable();
    if (playOnEnable) Play();
}

void ParticleBurst::Play() {
    Emit(count);
    emitting_ = loop;
}

void ParticleBurst::Stop() {
    particles_.clear();
    emitting_ = false;
}

void ParticleBurst::Emit(int n) {
    Vec3 origin = transform().position();
    for (int i = 0; i < n; ++i) {
        // With direction 90 and spreadDegrees 60, angles run from 60 to 120 degrees.
        float a = (direction + Random::Range(-spreadDegrees / 2, spreadDegrees / 2)) * kDeg2Rad;
        float speed = Random::Range(speedMin, speedMax);
        Particle p;
        p.pos = origin.xy();
        p.vel = {std::cos(a) * speed, std::sin(a) * speed};
        p.age = 0;
        p.life = lifetime * Random::Range(0.7f, 1.0f);
        p.size = Random::Range(sizeMin, sizeMax);
        p.spin = Random::Range(-360.f, 360.f);
        p.angle = Random::Range(0.f, 360.f);
        p.color = colors.empty() ? Color::White() : colors[Random::Range(0, static_cast<int>(colors.size()))];
        particles_.push_back(p);
    }
}

void ParticleBurst::Update() {
    float dt = useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    if (emitting_) {
        // The fraction carries over between frames: 24 per second at 1/60 s adds 0.4, so the third
        // frame reaches 1.2, emits one and keeps 0.2.
        emitCarry_ += count * dt;
        int n = static_cast<int>(emitCarry_);
        emitCarry_ -= n;
        Emit(n);
    }
    for (auto& p : particles_) {
        p.age += dt;
        p.vel.y += gravity * dt;
        p.pos += p.vel * dt;
        p.angle += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleBurst::Draw(RenderDevice& device, const Camera& camera) {
    Affine toScreen = WorldToScreen(camera, device.width(), device.height());
    for (const auto& p : particles_) {
        float t = p.age / p.life;
        Color c = p.color;
        // Full alpha for the first 70% of life, then a linear fade: at t = 0.85 half is left.
        c.a *= t < 0.7f ? 1.f : 1.f - (t - 0.7f) / 0.3f;
        if (sprite) {
            Affine m = toScreen * Affine::TRS(p.pos, p.angle, {1, 1});
            device.SpriteRect(*sprite, {-p.size / 2, -p.size / 2, p.size, p.size}, m, c, false, 1);
        } else {
            // Pixels per world unit: a height of 720 and an orthographicSize of 5 give 72.
            float ppu = device.height() / (2.f * camera.orthographicSize);
            device.Disc(toScreen.Apply(p.pos), p.size * ppu / 2, c);
        }
    }
}

}  // namespace Velmora
