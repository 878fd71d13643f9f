/*
 * Throws a burst of small UI images that fly out, are pulled by gravity, turn and fade. Play
 * launches count pieces, Update moves them by the frame time, and pieces whose life is over wait
 * in spare_ for the next Play. A piece is in either pieces_ or spare_, and Stop moves the flying
 * ones to the second.
 */
#include "games/jigsaw/UIBurst.h"

#include <cmath>

#include "platform/random.h"
#include "platform/time.h"

namespace Velmora::Jigsaw {

void UIBurst::Play() {
    for (int i = 0; i < count; ++i) {
        GameObject* o;
        if (!spare_.empty()) {
            o = spare_.back();
            spare_.pop_back();
        } else {
            o = GameObject::CreateUI("Piece", &transform());
            auto* img = o->AddComponent<UIImage>();
            img->raycastTarget = false;
        }
        auto* img = o->GetComponent<UIImage>();
        img->sprite = sprite;
        // Setting the colour also undoes the fade of a reused piece. colors must not be empty,
        // since one entry is always read.
        img->color = colors[static_cast<size_t>(Random::Range(0, static_cast<int>(colors.size())))];
        const float size = Random::Range(sizeMin, sizeMax);
        o->transform.sizeDelta = {size, size * (spin ? 0.6f : 1.f)};
        o->SetActive(true);
        // A direction of 90 and a spread of 60 give angles from 60 to 120 degrees.
        const float a = (direction + Random::Range(-spreadDegrees / 2, spreadDegrees / 2)) * kDeg2Rad;
        const float speed = Random::Range(speedMin, speedMax);
        Piece p{o,
                {Random::Range(-20.f, 20.f), 0},
                {std::cos(a) * speed, std::sin(a) * speed},
                0,
                lifetime * Random::Range(0.7f, 1.f),
                Random::Range(0.f, 360.f),
                spin ? Random::Range(-540.f, 540.f) : 0.f};
        o->transform.anchoredPosition = p.pos;
        o->transform.localRotation = p.angle;
        pieces_.push_back(p);
    }
}

void UIBurst::Stop() {
    for (Piece& p : pieces_) {
        p.object->SetActive(false);
        spare_.push_back(p.object);
    }
    pieces_.clear();
}

void UIBurst::Update() {
    const float dt = Time::deltaTime;
    for (size_t i = 0; i < pieces_.size();) {
        Piece& p = pieces_[i];
        p.age += dt;
        if (p.age >= p.life) {
            p.object->SetActive(false);
            spare_.push_back(p.object);
            // The last piece fills the gap, so i stays put to let it be updated in this same
            // frame.
            pieces_[i] = pieces_.back();
            pieces_.pop_back();
            continue;
        }
        p.vel.y += gravity * dt;
        p.vel = p.vel * (1.f - 0.8f * dt);  // air slows the paper
        p.pos = p.pos + p.vel * dt;
        p.angle += p.turn * dt;
        p.object->transform.anchoredPosition = p.pos;
        p.object->transform.localRotation = p.angle;
        if (auto* img = p.object->GetComponent<UIImage>()) {
            const float left = p.life - p.age;
            // Fades over the last 0.4 seconds: with 0.1 left, alpha is 0.25.
            img->color.a = left < 0.4f ? left / 0.4f : 1.f;
        }
        ++i;
    }
}

}  // namespace Velmora::Jigsaw
