/*
 * Throws a burst of small UI images out from one point and hides them again when its time is up.
 * Awake builds the images once and leaves them switched off; Play puts them back at the centre,
 * gives each a target by style and starts its tweens. A run counter lets Play be called again
 * while an earlier burst is still in the air.
 */
#include "games/tilemaster/MergeEffect.h"

#include <cmath>

#include "games/tilemaster/TM_Art.h"
#include "platform/random.h"
#include "platform/tweens_on.h"

namespace Velmora::Tilemaster {

// The count, the size and the sprite are read only here, so they must be set before Awake runs.
// The palette needs at least one entry, since the index is taken modulo its size.
void MergeEffect::Awake() {
    for (int i = 0; i < count; ++i) {
        GameObject* o = GameObject::CreateUI("Bit", &transform());
        o->transform.sizeDelta = {size, size};
        auto* img = o->AddComponent<UIImage>();
        img->sprite = style == Style::Confetti ? Art::Pixel() : Art::Sparkle();
        img->raycastTarget = false;
        img->color = colors[static_cast<size_t>(i) % colors.size()];
        o->SetActive(false);
        bits_.push_back(img);
    }
}

void MergeEffect::Play() {
    const int run = ++generation_;
    playing_ = true;
    const float n = static_cast<float>(bits_.size());
    for (size_t i = 0; i < bits_.size(); ++i) {
        UIImage* img = bits_[i];
        Transform& t = img->transform();
        // Tweens left from an earlier burst would keep pulling the image away from the values set
        // below.
        Tweens::Kill(&t);
        Tweens::Kill(img);
        img->gameObject->SetActive(true);
        t.anchoredPosition = {0, 0};
        t.localRotation = 0;
        Color c = colors[i % colors.size()];
        img->color = c;
        const float jitter = Random::Range(0.7f, 1.15f);
        Vec2 to{};
        float startScale = 1, endScale = 0.2f;
        switch (style) {
            case Style::Star: {
                // With 8 bits the directions are 15, 60, 105 degrees and so on.
                const float a = (360.f * i / n + 15) * kDeg2Rad;
                to = Vec2{std::cos(a), std::sin(a)} * reach * jitter;
                break;
            }
            case Style::Rise:
                to = {Random::Range(-0.5f, 0.5f) * reach, reach * (0.8f + 0.6f * jitter)};
                startScale = 0.6f;
                endScale = 0.1f;
                break;
            case Style::Ring: {
                const float a = (360.f * i / n) * kDeg2Rad;
                to = Vec2{std::cos(a), std::sin(a)} * reach;
                startScale = 0.4f;
                endScale = 1.0f;
                break;
            }
            case Style::Confetti: {
                const float a = Random::Range(20.f, 160.f) * kDeg2Rad;
                to = Vec2{std::cos(a) * reach * 1.3f, std::sin(a) * reach} * jitter - Vec2{0, reach * 0.4f};
                t.localRotation = Random::Range(0.f, 360.f);
                Tw::Rotate(t, t.localRotation + Random::Range(-540.f, 540.f), lifetime);
                endScale = 0.8f;
                break;
            }
        }
        t.localScale = {startScale, startScale, 1};
        Tw::AnchorPos(t, to, lifetime)->SetEase(Ease::OutQuad);
        Tw::Scale(t, endScale, lifetime);
        Tw::Fade(*img, 0, lifetime)->SetEase(Ease::InQuad);
    }
    Tweens::Delay(lifetime, [this, run] {
        // After a second Play the first delay holds run 1 against generation 2 and must not hide
        // the newer burst.
        if (run != generation_) return;
        playing_ = false;
        for (UIImage* img : bits_) img->gameObject->SetActive(false);
        // Play does not switch this object back on; the caller does that before the next burst.
        gameObject->SetActive(false);
    })->SetLink(AliveToken());
}

}  // namespace Velmora::Tilemaster
