#pragma once
// The real "Sort Ball" scene in a clean engine, with a memory preferences store and a scratch
// asset folder searched before the shipped one, so a test can put small levels of its own in
// place. Taps go through the robot's gestures: input, physics query, tap rule, tweens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ads/ADSManager.h"
#include "games/sortball/SortBall_BallAgent.h"
#include "games/sortball/SortBall_GameManager.h"
#include "games/sortball/SortBall_Scene.h"
#include "games/sortball/SortBall_SoundManager.h"
#include "games/sortball/SortBall_TubeAgent.h"
#include "games/sortball/SortBall_UIController.h"
#include "games/sortball/rules/SortBall_Generator.h"
#include "games/sortball/rules/SortBall_LevelLoader.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "platform/robot.h"
#include "tests/games/sortball/SortBallTestBoards.h"
#include "tests/platform/engine_fixture.h"
#include "tests/platform/services_test_support.h"

namespace Velmora::SortBall::Testing {

inline std::string ShippedAssets() {
    return (std::filesystem::path(__FILE__).parent_path() / "../../../assets").lexically_normal().string();
}

class SortBallScene : public Velmora::Testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::Use(nullptr);
        Resources::SetSearchPaths({assets_.path(), ShippedAssets()});
        SortBall_SoundManager::RegisterClips();
        ADSManager::ads = nullptr;
    }
    void TearDown() override {
        EngineTest::TearDown();
        ADSManager::ads = nullptr;
        Resources::SetSearchPaths({ShippedAssets()});
    }

    void WriteLevel(int level, const SortBall_Board& board) {
        assets_.Write(LevelResourceName(level) + ".json", LevelFromBoard(board).ToJsonText());
    }
    void WriteLevelText(int level, const std::string& text) {
        assets_.Write(LevelResourceName(level) + ".json", text);
    }

    // Opens the scene as a player who has reached `reached`.
    SortBall_GameManager* Open(int reached, int allLevel = kShippedLevelCount) {
        PlayerPrefs::SetInt(kGameKey, 1);
        PlayerPrefs::SetInt(kLevelKey, reached);
        {
            BuildScope scope;
            BuildGameScene();
        }
        manager = FindObjectOfType<SortBall_GameManager>();
        manager->AllLevel = allLevel;
        ui = FindObjectOfType<SortBall_UIController>();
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

    void Tap(int tube, int settle = 0) { Robot::TapWorld(manager->listTubes[tube]->TapPoint(), settle); }
    void Settle() { Frames(40); }

    // The colour ids the tube objects hold, bottom first.
    std::vector<std::vector<int>> Stacks() const {
        std::vector<std::vector<int>> out;
        for (auto* t : manager->listTubes) {
            out.emplace_back();
            for (auto* b : t->ballsInTube) out.back().push_back(b->ID);
        }
        return out;
    }
    // Every ball stands in its slot (the selected tube's top ball at the mouth).
    ::testing::AssertionResult BallsInPlace() const {
        for (auto* t : manager->listTubes) {
            for (int k = 0; k < t->Count(); ++k) {
                const bool lifted = SortBall_GameManager::previousChoose == t && k == t->Count() - 1;
                const Vec3 want = lifted ? t->HoverPosition() : t->SlotPosition(k);
                const Vec3 got = t->ballsInTube[k]->transform().position();
                if (Vec3::Distance(want, got) > 1e-3f)
                    return ::testing::AssertionFailure()
                           << "tube " << t->ID << " slot " << k << " at (" << got.x << "," << got.y
                           << "), want (" << want.x << "," << want.y << ")";
            }
        }
        return ::testing::AssertionSuccess();
    }
    bool MessageShows(const std::string& text) const {
        auto* popup = ui->popupController->popup;
        return popup->gameObject->activeSelf() && popup->notifyText->text == text;
    }

    Velmora::Testing::ScratchDir assets_;
    SortBall_GameManager* manager = nullptr;
    SortBall_UIController* ui = nullptr;
};

}  // namespace Velmora::SortBall::Testing
