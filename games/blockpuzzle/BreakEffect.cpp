#include "games/blockpuzzle/BreakEffect.h"

#include "platform/painter.h"
#include "platform/random.h"
#include "platform/tweens_on.h"

namespace Velmora::BlockFit {

void BreakEffect::Play(Color color) {
    playing_ = 0;
    const int n = static_cast<int>(shards.size());
    for (int i = 0; i < n; ++i) {
        UIImage* shard = shards[size_t(i)];
        Transform& t = shard->transform();
        Tweens::Kill(&t);
        Tweens::Kill(shard);
        t.anchoredPosition = {0, 0};
        t.localScale = {1, 1, 1};
        t.localRotation = 0;
        shard->color = Shade(color, i % 2 == 0 ? 0.25f : 0.f);
        const float angle = (360.f * i / n + Random::Range(-20.f, 20.f)) * kDeg2Rad;
        const float distance = Random::Range(distanceMin, distanceMax);
        ++playing_;
        Tw::AnchorPos(t, Vec2{std::cos(angle), std::sin(angle)} * distance, duration);
        Tw::Rotate(t, Random::Range(-240.f, 240.f), duration);
        Tw::Scale(t, 0.3f, duration);
        Tw::Fade(*shard, 0.f, duration)->SetEase(Ease::InQuad).OnComplete([this] {
            if (--playing_ <= 0) gameObject->SetActive(false);
        });
    }
}

}  // namespace Velmora::BlockFit
