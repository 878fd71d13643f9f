// The house adverts' cards: the advertised game's title and tagline stand under its emblem.
#include "platform/ad_sdk_ui.h"
#include "tests/ads/ads_fixture.h"

using namespace Velmora;
using Velmora::Testing::AdsTest;

namespace {
using HouseAdCard = AdsTest;

TEST_F(HouseAdCard, TheTitleAndTaglineOfEveryFullScreenAdvertStandClearBelowTheEmblem) {
    struct Case {
        const char* card;  // path of the card that carries the product's artwork
        void (*show)();
    };
    const Case cases[] = {
        {"AdRewardedVideo/Video", [] { MediationSdk::Instance().ShowRewardedPreview(); }},
        {"AdInterstitial/Card", [] { MediationSdk::Instance().ShowInterstitialPreview(); }},
        {"AdAppOpen/Card", [] { AppOpenSimulator::ShowPreview(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        c.show();
        Frames(1);
        GameObject* card = Find(c.card);
        ASSERT_TRUE(card);
        const Vec2 size = card->transform.sizeDelta;
        const float emblemBottom = AdUi::ProductCardEmblemBottom(int(size.x), int(size.y));
        float above = 1e9f;
        for (const char* name : {"Title", "Tagline"}) {
            Transform* t = card->transform.Find(name);
            ASSERT_TRUE(t) << name;
            // Anchored to the card's bottom edge, pivot in the middle.
            const float top = t->anchoredPosition.y + t->sizeDelta.y / 2;
            EXPECT_LE(top, emblemBottom) << name << " overlaps the emblem";
            EXPECT_LE(top, above) << name << " stands above the line before it";
            above = t->anchoredPosition.y - t->sizeDelta.y / 2 + 10;  // a little overlap of rects is fine
        }
        for (GameObject* r : World::Roots())
            if (r->name.rfind("Ad", 0) == 0) GameObject::Destroy(r);
        Frames(1);
    }
}

}  // namespace
