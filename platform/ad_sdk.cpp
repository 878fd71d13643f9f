#include "platform/ad_sdk.h"

#include "platform/settings.h"

namespace Velmora {
namespace {
MediationSdk::Counters counters_;
}
MediationSdk& MediationSdk::Instance() {
    static MediationSdk sdk;
    return sdk;
}
void MediationSdk::StartAdQuality(const std::string&) {}
void MediationSdk::Init(const std::string&, const std::vector<AdFormat>&, std::function<void()>) { ++counters_.initCalls; }
bool MediationSdk::IsInitialized() const { return false; }
void MediationSdk::ValidateIntegration() {}
void MediationSdk::TrackNetworkState(bool) {}
void MediationSdk::OnApplicationPause(bool) {}
int MediationSdk::AddListener(MediationListener) { return 1; }
void MediationSdk::RemoveListener(int) {}
int MediationSdk::MaxAdaptiveBannerHeight(int widthPixels) const { return widthPixels / 6; }
void MediationSdk::LoadBanner(int, int, BannerPosition) {}
void MediationSdk::DisplayBanner() {}
void MediationSdk::HideBanner() {}
void MediationSdk::DestroyBanner() {}
void MediationSdk::LoadInterstitial() {}
bool MediationSdk::IsInterstitialReady() const { return false; }
void MediationSdk::ShowInterstitial() {}
void MediationSdk::LoadRewardedVideo() {}
bool MediationSdk::IsRewardedVideoAvailable() const { return false; }
void MediationSdk::ShowRewardedVideo() {}
void MediationSdk::Reset() { counters_ = {}; }
bool MediationSdk::IsShowingFullScreen() const { return false; }
bool MediationSdk::IsRewardedShowing() const { return false; }
bool MediationSdk::IsInterstitialShowing() const { return false; }
bool MediationSdk::IsBannerVisible() const { return false; }
bool MediationSdk::Close() { return false; }
void MediationSdk::ShowRewardedPreview() {}
void MediationSdk::ShowInterstitialPreview() {}
const MediationSdk::Counters& MediationSdk::counters() const { return counters_; }

void AppOpenAd::Load(const std::string&, const AdRequest&, LoadCallback) {}
std::string AppOpenAd::TestAdUnitId() { return "velmora-appopen-test"; }
void AppOpenAd::Show() {}

namespace AppOpenSimulator {
bool IsShowing() { return false; }
bool Close() { return false; }
int LoadRequests() { return 0; }
void ShowPreview() {}
}  // namespace AppOpenSimulator
}  // namespace Velmora
