#pragma once
// A clean engine with a fresh ad platform, consent platform and preferences store for each test,
// the ad platform's knobs set to quick, predictable values, and helpers that make the start-up
// scene's ad objects the way the app does.
#include <functional>
#include <string>

#include "ads/ADSManager.h"
#include "ads/AppOpenAdManager.h"
#include "ads/AppOpenAdTrigger.h"
#include "ads/GDPRRequest.h"
#include "ads/MediationManager.h"
#include "platform/ad_sdk.h"
#include "platform/consent_sdk.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "tests/platform/engine_fixture.h"
#include "tests/platform/services_test_support.h"

namespace Velmora::Testing {

class AdsTest : public EngineTest {
  protected:
    static constexpr float kStep = 1.f / 60.f;

    void SetUp() override {
        EngineTest::SetUp();
        saved_ = Settings::Current();
        Settings fresh;
        fresh.adSimulator.fillRate = 1;
        fresh.adSimulator.loadLatency = 0.5f;
        fresh.adSimulator.networkReachable = true;
        fresh.adSimulator.rewardedLength = 3;
        fresh.adSimulator.interstitialCloseDelay = 1;
        fresh.consent.inConsentRegion = false;
        fresh.adUnits.appOpen = "unit-app-open";
        Settings::Current() = fresh;
        PlayerPrefs::Use(nullptr);
        Device::SetObserver([this](const std::string& what, const std::string& detail) {
            device.push_back(what + " " + detail);
        });
        ResetPlatforms();
    }
    void TearDown() override {
        ResetPlatforms();
        EngineTest::TearDown();
        Device::SetObserver({});
        Settings::Current() = saved_;
    }
    static void ResetPlatforms() {
        MediationSdk::Instance().Reset();
        ConsentSimulator::Reset();
        AppOpenAdManager::Instance().Reset();
        ADSManager::ads = nullptr;
    }

    static AdSimulatorSettings& Knobs() { return Settings::Current().adSimulator; }

    // The ad service object as the start-up scene makes it; `author` sets fields before it wakes.
    static ADSManager* MakeService(const std::function<void(ADSManager&)>& author = {}) {
        ADSManager* ads = nullptr;
        {
            BuildScope scope;
            GameObject* o = GameObject::Create("ADSManager");
            ads = o->AddComponent<ADSManager>();
            o->AddComponent<MediationManager>();
            if (author) author(*ads);
        }
        return ads;
    }
    static GDPRRequest* MakeConsentRequest(bool testMode = true) {
        GDPRRequest* request = nullptr;
        {
            BuildScope scope;
            request = GameObject::Create("GDPRRequest")->AddComponent<GDPRRequest>();
            request->testMode = testMode;
        }
        return request;
    }
    // Service made and a frame or two later everything loaded (start-up plus one load latency).
    static ADSManager* MakeReadyService(const std::function<void(ADSManager&)>& author = {}) {
        ADSManager* ads = MakeService(author);
        Seconds(1.0f);
        return ads;
    }

    static void Seconds(float s) { Frames(int(s / kStep + 0.5f), kStep); }
    // One frame that moves the real clock by s seconds (long waits).
    static void Jump(float s) { Frames(1, s); }
    static void Tap(Vec2 screen) {
        Input::Feed({PointerAction::Down, screen});
        Input::Feed({PointerAction::Up, screen});
        Frames(2, kStep);
    }
    static bool TapObject(const std::string& path) {
        GameObject* o = Find(path);
        if (!o || !o->activeInHierarchy()) return false;
        Tap(UI::ScreenCenter(o->transform));
        return true;
    }
    // An object by "Root/child/..." path among the roots.
    static GameObject* Find(const std::string& path) {
        const auto slash = path.find('/');
        const std::string root = path.substr(0, slash);
        for (GameObject* r : World::Roots()) {
            if (r->destroyed() || r->name != root) continue;
            if (slash == std::string::npos) return r;
            if (Transform* t = r->transform.Find(path.substr(slash + 1))) return t->gameObject;
        }
        return nullptr;
    }
    static const MediationSdk::Counters& Counters() { return MediationSdk::Instance().counters(); }

    std::vector<std::string> device;

  private:
    Settings saved_;
};

}  // namespace Velmora::Testing
