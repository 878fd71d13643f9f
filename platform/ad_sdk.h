#pragma once
// The ad platforms the app talks to: a mediation platform (banner, interstitial, rewarded video)
// and an ad network (app-open ads). Both are served by a local simulator that loads ads after the
// configured latency and fill rate (Settings::adSimulator) and shows real overlays on a top canvas:
// a bottom banner strip, a full-screen interstitial whose close button appears after a delay, a
// rewarded video with a countdown that pays only when watched to the end, and an app-open splash.
//
// Events are queued and delivered from the platform's own late step of the frame, after every
// component's Update, the way a real SDK reports from outside the game's frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmora {

enum class AdFormat { RewardedVideo, Interstitial, Banner };
enum class BannerPosition { Bottom, Top };

// One subscriber's reactions to the mediation platform's events; any member may be empty.
struct MediationListener {
    std::function<void()> bannerLoaded;
    std::function<void(const std::string& error)> bannerLoadFailed;
    std::function<void()> bannerClicked, bannerScreenPresented, bannerScreenDismissed, bannerLeftApplication;

    std::function<void()> interstitialReady;
    std::function<void(const std::string& error)> interstitialLoadFailed;
    std::function<void()> interstitialOpened, interstitialClosed, interstitialClicked,
        interstitialShowSucceeded;
    std::function<void(const std::string& error)> interstitialShowFailed;

    std::function<void()> rewardedOpened, rewardedClosed, rewardedRewarded;
    std::function<void()> rewardedAvailable, rewardedUnavailable, rewardedClicked;
    std::function<void(const std::string& error)> rewardedShowFailed;
};

class MediationSdk {
  public:
    static MediationSdk& Instance();

    // Start-up: the ad-quality module, then the platform for the given formats. onComplete runs
    // (as an event) once the platform is ready; a second Init reports completion again.
    void StartAdQuality(const std::string& appKey);
    void Init(const std::string& appKey, const std::vector<AdFormat>& formats,
              std::function<void()> onComplete);
    bool IsInitialized() const;
    void ValidateIntegration();
    void TrackNetworkState(bool on);
    void OnApplicationPause(bool paused);

    // Listeners stay until removed; each receives every event once.
    int AddListener(MediationListener listener);
    void RemoveListener(int id);

    // Banner: an adaptive strip; the largest height the platform offers for a width in pixels.
    int MaxAdaptiveBannerHeight(int widthPixels) const;
    void LoadBanner(int widthPixels, int heightPixels, BannerPosition position);
    void DisplayBanner();
    void HideBanner();
    void DestroyBanner();

    void LoadInterstitial();
    bool IsInterstitialReady() const;
    void ShowInterstitial();

    void LoadRewardedVideo();
    bool IsRewardedVideoAvailable() const;
    void ShowRewardedVideo();

    // ---- the local simulator's own controls (tests, the robot player, debug scenes) ----
    // Forgets every ad, listener, overlay and pending event (a fresh engine).
    void Reset();
    bool IsShowingFullScreen() const;  // an interstitial or rewarded video is open
    bool IsRewardedShowing() const;
    bool IsInterstitialShowing() const;
    bool IsBannerVisible() const;
    // The player's close: an interstitial (once its close button is up) or a rewarded video (an
    // early close pays nothing). false when nothing could be closed.
    bool Close();
    // Shows a rewarded video / interstitial overlay at once without a load (screenshots).
    void ShowRewardedPreview();
    void ShowInterstitialPreview();
    void ShowBannerPreview();

    struct Counters {
        int initCalls = 0;
        int bannerLoads = 0, interstitialLoads = 0, rewardedLoads = 0;  // requests that reached the network
        int interstitialShows = 0, rewardedShows = 0, bannerDisplays = 0;
        int rewardedLoadCalls = 0;  // every LoadRewardedVideo call, refused ones included
    };
    const Counters& counters() const;

  private:
    MediationSdk() = default;
};

// ---- the ad network: app-open ads ----
struct AdRequest {};  // an empty request: no keywords, no extras

class AppOpenAd {
  public:
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, const std::string& error)>;
    // Requests an app-open ad; done reports (as an event) the ad or the reason it failed.
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback done);
    // The network's published test unit (Settings adUnits.appOpenTest).
    static std::string TestAdUnitId();

    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const std::string& error)> OnAdFullScreenContentFailed;
    std::function<void(long long valueMicros, const std::string& currency)> OnAdPaid;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;

    // Presents the ad full-screen; it fails (OnAdFullScreenContentFailed) when it was shown before
    // or another full-screen ad is open.
    void Show();
    const std::string& adUnitId() const { return unitId_; }

    explicit AppOpenAd(std::string unitId) : unitId_(std::move(unitId)) {}

  private:
    std::string unitId_;
    bool used_ = false;
    friend struct AppOpenAdAccess;
};

// Simulator controls for app-open ads.
namespace AppOpenSimulator {
bool IsShowing();
bool Close();  // the player leaves the splash
int LoadRequests();
void ShowPreview();
}  // namespace AppOpenSimulator

}  // namespace Velmora
