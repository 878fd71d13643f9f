/*
 * Offers the ad and consent overlays as named scenes that can be opened without playing a game.
 * The scene builders first lay out the same mock screen, then ask the mediation platform or a
 * simulator for one overlay, so the overlay has something to cover. They call those platform
 * classes directly and do not go through ADSManager, so its interval and consent checks play no
 * part here.
 */
#include "ads/AdPreviewScenes.h"

#include "ads/ADSManager.h"
#include "ads/MediationManager.h"
#include "platform/ad_sdk.h"
#include "platform/ad_sdk_ui.h"
#include "platform/consent_sdk.h"
#include "platform/palette.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/ui_builders.h"

using namespace Velmora;

namespace {

// A plain game screen under the overlay: the house background, a title and a grid of tiles.
void StandInGame() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->transform.SetPosition({0, 0, -10});
    Camera::main = camera->AddComponent<Camera>();
    Camera::main->orthographicSize = 8;

    Canvas* canvas = Canvas::Create("GameCanvas");
    Transform* root = &canvas->transform();
    UIBuild::Backdrop(
        root, AdUi::Gradient("preview/background", Palette::kBackgroundTop, Palette::kBackgroundBottom));
    UIBuild::Label(root, "Title", {{900, 140}, {0, -220}, {0.5f, 1}}, "Level 12", 110, true, Palette::kText);
    // Four columns by four rows, 220 apart for tiles of 200, which leaves gaps of 20. Tile 6 is
    // column 2, row 1: x = -330 + 440 = 110, y = 300 - 220 = 80.
    for (int i = 0; i < 16; ++i) {
        // The icon index wraps, so the grid fills even with fewer than 16 products; it needs at
        // least one.
        UIImage* tile = UIBuild::Picture(root, "Tile" + std::to_string(i),
                                         {{200, 200}, {-330.f + 220.f * (i % 4), 300.f - 220.f * (i / 4)}},
                                         AdUi::ProductIcon(i % AdUi::ProductCount(), 200));
        tile->color = Color(1, 1, 1, 0.9f);
    }
}

}  // namespace

namespace AdPreviewScenes {

void Register() {
    SceneRegistry::Register("Ads/RewardedVideo", [] {
        StandInGame();
        MediationSdk::Instance().ShowRewardedPreview();
    });
    SceneRegistry::Register("Ads/Interstitial", [] {
        StandInGame();
        MediationSdk::Instance().ShowInterstitialPreview();
    });
    SceneRegistry::Register("Ads/AppOpen", [] {
        StandInGame();
        AppOpenSimulator::ShowPreview();
    });
    SceneRegistry::Register("Ads/ConsentForm", [] {
        StandInGame();
        ConsentSimulator::ShowPreview();
    });
    // The real banner path: the service shows it once the platform has started and loaded one.
    SceneRegistry::Register("Ads/Banner", [] {
        StandInGame();
        MediationSdk::Instance().ShowBannerPreview();
    });
}

}  // namespace AdPreviewScenes
