/*
 * Gives the shell tests a known starting point and a way to see what the shell asked of the
 * platform. Much of the shell's state sits in statics that outlive a scene, so it is reset both
 * before and after a test. In between, the shared settings hold example links, and observers
 * append device and audio calls to two lists that a test reads directly or through Count.
 */
#pragma once
// A clean shell for each test: fresh in-memory preferences, the wallet and switches at their
// before-Load values, no hooks, an empty registry, events written to a scratch file, and the
// device and audio calls recorded instead of made.
#include <string>
#include <utility>
#include <vector>

#include "ads/ADSManager.h"
#include "hub/DataGW.h"
#include "hub/GM_Analytics.h"
#include "hub/GM_Controller.h"
#include "hub/GM_LoadingScene.h"
#include "hub/GM_SettingsPopup.h"
#include "hub/GM_SoundManager.h"
#include "hub/GM_Utils.h"
#include "hub/MenuPanel.h"
#include "hub/SoundManager.h"
#include "hub/Toast.h"
#include "platform/analytics.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "tests/platform/engine_fixture.h"
#include "tests/platform/services_test_support.h"

namespace HubTesting {

using Call = std::pair<std::string, std::string>;

class HubTest : public Velmora::Testing::EngineTest {
  protected:
    Velmora::Testing::ScratchDir scratch;
    std::vector<Call> device;  // ("url", link), ("vibrate", "75"), ("share", text)
    std::vector<Call> audio;   // ("oneshot" | "play" | "loop" | "stop", clip)

    void SetUp() override {
        EngineTest::SetUp();
        ResetShell();
        // This copy has to be taken before the links below are overwritten, because TearDown
        // writes it back over the shared settings.
        savedSettings_ = Velmora::Settings::Current();
        auto& s = Velmora::Settings::Current();
        s.storeUrl = "https://store.example/apps/velmora";
        s.shareUrl = "https://velmora.example/get";
        s.privacyPolicyUrl = "https://velmora.example/privacy";
        s.termsUrl = "https://velmora.example/terms";
        Velmora::Analytics::SetEventsFile(scratch.File("events.jsonl"));
        // Both observers capture this fixture, so TearDown must remove them before the object and
        // its lists are gone.
        Velmora::Device::SetObserver([this](const std::string& what, const std::string& detail) {
            device.emplace_back(what, detail);
        });
        Velmora::Audio::SetObserver(
            [this](const std::string& what, const std::string& clip) { audio.emplace_back(what, clip); });
    }
    void TearDown() override {
        EngineTest::TearDown();
        Velmora::Settings::Current() = savedSettings_;
        ResetShell();
        Velmora::Device::SetObserver({});
        Velmora::Audio::SetObserver({});
    }
    // Hooks are cleared as well as values: a test may publish a lambda that captures its own
    // locals by reference, such as a counter, and calling that after the test would touch a dead
    // variable.
    static void ResetShell() {
        Velmora::PlayerPrefs::Use(nullptr);
        GM_Utils::music = GM_Utils::sfx = GM_Utils::vibrate = true;
        GM_Utils::coin = 0;
        GM_Utils::loaded = false;
        GM_Utils::SHOWRATEME = false;
        GM_LoadingScene::NEXTSCENE = "SCENE";
        MenuPanel::openMenu = nullptr;
        MenuPanel::openGame = nullptr;
        MenuPanel::onLoadGame = nullptr;
        GM_SettingsPopup::stopBirdSortMusic = nullptr;
        GM_Analytics::birdSortLevelIndex = nullptr;
        DataGW::Clear();
        Velmora::Analytics::Reset();
    }
    Velmora::Settings savedSettings_;

    // Both parts must match exactly; a matching call adds 1 and another adds 0.
    int Count(const std::vector<Call>& calls, const std::string& what, const std::string& detail) const {
        int n = 0;
        for (const auto& c : calls) n += c.first == what && c.second == detail;
        return n;
    }
};

}  // namespace HubTesting
