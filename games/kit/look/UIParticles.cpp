/*
 * Simulates and draws a burst of short-lived pieces in the element's own canvas space. Play and
 * the looping branch of Update both add pieces through Emit; Update then moves and ages them and
 * drops the expired ones, and DrawUI only reads the result. The list of pieces is shared by all of
 * these, and Stop empties it.
 */
#include "games/kit/look/UIParticles.h"

#include <cmath>

#include "platform/random.h"
#include "platform/time.h"

namespace Velmora::Kit {

void UIParticleBurst::Play() {
    Emit(count);
    emitting_ = loop;
}

void UIParticleBurst::Stop() {
    particles_.clear();
    emitting_ = false;
    carry_ = 0;
}

void UIParticleBurst::Emit(int n) {
    for (int i = 0; i < n; ++i) {
        const float a = (direction + Random::Range(-spreadDegrees / 2, spreadDegrees / 2)) * kDeg2Rad;
        const float speed = Random::Range(speedMin, speedMax);
        Particle p;
        p.pos = {0, 0};
        p.vel = {std::cos(a) * speed, std::sin(a) * speed};
        p.age = 0;
        p.life = lifetime * Random::Range(0.7f, 1.0f);
        p.size = Random::Range(sizeMin, sizeMax);
        p.spin = Random::Range(-540.f, 540.f);
        p.angle = Random::Range(0.f, 360.f);
        p.color = colors.empty() ? Color::White() : colors[Random::Range(0, static_cast<int>(colors.size()))];
        particles_.push_back(p);
    }
}

void UIParticleBurst::Update() {
    // Real time: a win screen's confetti keeps falling while the game's time is scaled.
    const float dt = Time::unscaledDeltaTime;
    if (emitting_) {
        // Fractions of a piece carry over to the next frame: with count 40 and dt 0.016 each frame
        // adds 0.64, so the first emits none and the second emits one and keeps 0.28.
        carry_ += count * dt;
        const int n = static_cast<int>(carry_);
        carry_ -= n;
        Emit(n);
    }
    for (Particle& p : particles_) {
        p.age += dt;
        p.vel.y += gravity * dt;
        // The power of dt makes drag independent of frame rate: 0.35 of the speed is left after a
        // second.
        p.vel = p.vel * std::pow(0.35f, dt);  // air drag: the pieces float down
        p.pos += p.vel * dt;
        p.angle += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void UIParticleBurst::DrawUI(RenderDevice& device, const Affine& toScreen, float alpha) {
    for (const Particle& p : particles_) {
        const float t = p.age / p.life;
        Color c = p.color;
        // Opaque for the first 70% of life, then a linear fade: t 0.85 gives half.
        c.a *= alpha * color.a * (t < 0.7f ? 1.f : 1.f - (t - 0.7f) / 0.3f);
        if (c.a <= 0.001f) continue;
        const Affine m = toScreen * Affine::TRS(p.pos, p.angle, {1, 1});
        if (sprite) {
            device.SpriteRect(*sprite, {-p.size / 2, -p.size * 0.35f, p.size, p.size * 0.7f}, m, c, false, 1);
        } else {
            const Vec2 centre = m.Apply({0, 0});
            const Vec2 edge = m.Apply({p.size / 2, 0});
            device.Disc(centre, std::hypot(edge.x - centre.x, edge.y - centre.y), c);
        }
    }
}

}  // namespace Velmora::Kit
