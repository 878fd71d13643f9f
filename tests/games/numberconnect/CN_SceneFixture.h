#pragma once
// The real "Number Connect" scene in a clean engine, with a memory preferences store and a scratch
// asset folder searched before the shipped one, so a test can put small levels of its own in
// place. Strokes go through the robot's gestures: input, physics query, step rule, line, tweens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ads/ADSManager.h"
#include "games/numberconnect/CN_GameManager.h"
#include "games/numberconnect/CN_Point.h"
#include "games/numberconnect/CN_Scene.h"
#include "games/numberconnect/CN_SoundManager.h"
#include "games/numberconnect/CN_UIController.h"
#include "games/numberconnect/rules/CN_LevelLoader.h"
#include "hub/GM_Utils.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "platform/robot.h"
#include "tests/games/numberconnect/CN_TestLevels.h"
#include "tests/platform/engine_fixture.h"
#include "tests/platform/services_test_support.h"

namespace Velmora::ChainsNumber::Testing {

inline std::string ShippedAssets() {
    return (std::filesystem::path(__FILE__).parent_path() / "../../../assets").lexically_normal().string();
}

class CN_Scene : public Velmora::Testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::Use(nullptr);
        Resources::SetSearchPaths({assets_.path(), ShippedAssets()});
        CN_SoundManager::RegisterClips();
        ADSManager::ads = nullptr;
        GM_Utils::SHOWRATEME = true;  // no rate prompt unless a test asks for it
        CN_UIController::isShowRate = false;
        CN_GameManager::pLevel = CN_GameManager::pUnlocked = 1;
    }
    void TearDown() override {
        EngineTest::TearDown();
        ADSManager::ads = nullptr;
        GM_Utils::SHOWRATEME = false;
        Resources::SetSearchPaths({ShippedAssets()});
    }

    void WriteLevel(int level, const CN_Level& l) {
        assets_.Write(LevelResourceName(level) + ".json", l.ToJsonText());
    }
    void WriteLevelText(int level, const std::string& text) {
        assets_.Write(LevelResourceName(level) + ".json", text);
    }

    // Opens the scene as a player whose highest unlocked level is `reached` (the game opens there).
    CN_GameManager* Open(int reached, float sizeOfPoint = 130) {
        PlayerPrefs::SetInt(kGameKey, 1);
        PlayerPrefs::SetInt(CN_GameManager::MAXKEY, reached);
        PlayerPrefs::SetInt(CN_GameManager::HINTKEY, 5);
        PlayerPrefs::SetString(CN_GameManager::SkinButton, "Dark");
        PlayerPrefs::SetString(CN_GameManager::BackgroundKey, "0");
        {
            BuildScope scope;
            BuildGameScene();
        }
        manager = FindObjectOfType<CN_GameManager>();
        manager->sizeOfPoint = sizeOfPoint;
        ui = FindObjectOfType<CN_UIController>();
        Frames(3);
        return manager;
    }

    // A rewarded video always pays (the ad service's pass-through switch).
    void GrantVideos() {
        GameObject* o = GameObject::Create("Ads");
        auto* ads = o->AddComponent<ADSManager>();
        ads->canPassReward = true;
        ADSManager::ads = ads;
    }

    CN_Point* At(int x, int y) const {
        for (CN_Point* p : manager->listPoints)
            if (p->X == x && p->Y == y) return p;
        return nullptr;
    }
    Vec2 ScreenAt(int x, int y) const {
        const Vec3 w = At(x, y)->transform().position();
        return Robot::ScreenOfWorld({w.x, w.y});
    }
    // One finger: press on the first cell, drag through the others, lift.
    void Stroke(const std::vector<std::pair<int, int>>& cells) {
        Vec2 at = ScreenAt(cells.front().first, cells.front().second);
        Robot::Press(at);
        for (size_t i = 1; i < cells.size(); ++i) {
            const Vec2 to = ScreenAt(cells[i].first, cells[i].second);
            for (int s = 1; s <= 3; ++s) Robot::MoveTo(at + (to - at) * (s / 3.f));
            at = to;
        }
        Robot::Release(at);
    }
    // The numbers the cells show now, row by row (-1 blank, 0 blocked).
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (int y = 0; y < CONFIG::HEIGHT; ++y)
            for (int x = 0; x < CONFIG::WITDH; ++x) {
                const CN_Point* p = At(x, y);
                out.push_back(!p ? -2 : p->GetLocked() ? 0 : p->GetNumberNow());
            }
        return out;
    }

    Velmora::Testing::ScratchDir assets_;
    CN_GameManager* manager = nullptr;
    CN_UIController* ui = nullptr;
};

}  // namespace Velmora::ChainsNumber::Testing
