#pragma once
// The real Unblock scene in a clean engine with a memory preferences store, driven through
// pointer gestures. A small hand-made lot can stand in for a level's row of the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ADSManager.h"
#include "games/unblock/UnBlock_UIController.h"
#include "games/unblock/Unblock_Config.h"
#include "games/unblock/Unblock_GameManager.h"
#include "games/unblock/Unblock_Popups.h"
#include "games/unblock/Unblock_Robot.h"
#include "games/unblock/Unblock_Scene.h"
#include "games/unblock/rules/Unblock_TableLayout.h"
#include "hub/GM_Utils.h"
#include "platform/ad_sdk.h"
#include "platform/analytics.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/robot.h"
#include "platform/tween.h"
#include "tests/platform/engine_fixture.h"

namespace Velmora::Unblock::Testing {

class SceneTest : public Velmora::Testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        MediationSdk::Instance().Reset();
        PlayerPrefs::Use(MakeMemoryPreferences());
        Unblock_GameManager::levelCurrent = Unblock_GameManager::levelMax = 1;
        Unblock_GameManager::isShowRate = false;
        GM_Utils::coin = 0;
        GM_Utils::music = true;
        GM_Utils::sfx = true;
        GM_Utils::SHOWRATEME = true;  // no rate prompt unless a test asks for it
        Log::SetSink([this](Log::Level level, std::string_view line) {
            (level == Log::Level::Error ? errors : debug).emplace_back(line);
        });
        Analytics::SetObserver([this](const std::string& name, const std::vector<Analytics::Parameter>&) {
            events.push_back(name);
        });
        Audio::SetObserver([this](const std::string& what, const std::string& clip) {
            sounds.push_back(what + " " + clip);
        });
        RegisterScenes();
    }
    void TearDown() override {
        Log::SetSink({});
        Analytics::SetObserver({});
        Audio::SetObserver({});
        EngineTest::TearDown();
        MediationSdk::Instance().Reset();
        PlayerPrefs::Use(nullptr);
    }

    // Starts the scene as a player who has reached `stored` (0: a first start) and lets the
    // cars fly in.
    Unblock_GameManager& Start(int stored = 0, const std::string& scene = kSceneName) {
        if (stored > 0) {
            PlayerPrefs::SetInt(Unblock_GameManager::kFirstRunKey, 1);
            PlayerPrefs::SetInt(Unblock_GameManager::LevelKEY, stored);
        }
        EXPECT_TRUE(SceneManager::LoadSceneNow(scene));
        Settle();
        return M();
    }
    static Unblock_GameManager& M() { return *Unblock_GameManager::Instance(); }
    static UnBlock_UIController& UI() { return *M().ui; }

    // Plays `row` as level 10 (no tutorial, no rate prompt): the row stands in for the table's.
    Unblock_GameManager& StartWithRow(const std::string& row) {
        Start(10);
        M().map->data1[RowOfLevel(10)] = row;
        M().SetUp(false, false);
        Settle();
        return M();
    }

    // Runs until no car is moving (fly-in, slide, exit) or a few seconds have passed.
    static void Settle() {
        Frames(2);
        for (int i = 0; i < 300 && Moving(); ++i) Frames(1);
    }
    static bool Moving() {
        for (Unblock_Car* car : M().listCars)
            if (Tweens::IsTweening(&car->transform())) return true;
        return false;
    }

    // Press on the car's centre, drag by `delta` world units, release.
    static void Drag(Unblock_Car* car, Vec2 delta) {
        Robot::DragWorld(car->Centre(), car->Centre() + delta, 8, 1);
    }
    static Unblock_Car* Car(int index) { return M().listCars.at(static_cast<size_t>(index)); }
    static Cell Anchor(int index) { return Car(index)->listPos.front(); }

    int Count(const std::vector<std::string>& list, const std::string& item) const {
        int n = 0;
        for (const auto& s : list) n += s == item;
        return n;
    }

    std::vector<std::string> errors, debug, events, sounds;
};

}  // namespace Velmora::Unblock::Testing
