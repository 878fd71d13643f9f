#pragma once
// The real "Ordering" scene in a clean engine, with a memory preferences store and a scratch
// asset folder searched before the shipped one, so a test can put small boards of its own in
// place. Flicks go through the robot's gestures: input, physics query, flick rule, tweens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ads/ADSManager.h"
#include "games/ordering/ORB_Block.h"
#include "games/ordering/ORB_GameManager.h"
#include "games/ordering/ORB_Scene.h"
#include "games/ordering/ORB_Win.h"
#include "hub/GM_Rate.h"
#include "hub/GM_Utils.h"
#include "hub/TemplateLibrary.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "platform/robot.h"
#include "tests/games/ordering/OrderingTestBoards.h"
#include "tests/platform/engine_fixture.h"
#include "tests/platform/services_test_support.h"

namespace OrderingTesting {

using namespace Velmora;

inline std::string ShippedAssets() {
    return (std::filesystem::path(__FILE__).parent_path() / "../../../assets").lexically_normal().string();
}

class OrderingScene : public Velmora::Testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::Use(nullptr);
        Resources::SetSearchPaths({assets_.path(), ShippedAssets()});
        ADSManager::ads = nullptr;
        GM_Utils::SHOWRATEME = true;  // tests that want the rate prompt ask for it
        ORB_GameManager::isShowRate = false;
        if (!TemplateLibrary::Has(GM_Rate::kTemplatePath))
            TemplateLibrary::Register(GM_Rate::kTemplatePath, GM_Rate::BuildTemplate);
        ORB_Scene::RegisterScenes();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ADSManager::ads = nullptr;
        GM_Utils::SHOWRATEME = false;
        Resources::SetSearchPaths({ShippedAssets()});
    }

    void WriteLevel(int level, const ORB_Board& board) {
        assets_.Write(ORB_LevelResourceName(level) + ".json", board.ToLevel().ToJsonText());
    }
    void WriteLevelText(int level, const std::string& text) {
        assets_.Write(ORB_LevelResourceName(level) + ".json", text);
    }

    // Opens the scene as a player whose stored level is `stored`, and lets the blocks pop in.
    ORB_GameManager* Open(int stored) {
        PlayerPrefs::SetInt(ORB_GameManager::kLevelKey, stored);
        {
            BuildScope scope;
            ORB_Scene::BuildScene();
        }
        m = ORB_GameManager::Instance();
        Frames(3);
        Settle();
        return m;
    }
    // The pop-in and any slide are over.
    void Settle() {
        Robot::WaitFor([this] { return m->PoppedIn(); }, 5.f);
        Robot::WaitSeconds(0.3f);
    }

    // A rewarded video always pays (the ad service's pass-through switch).
    void GrantVideos() {
        GameObject* o = GameObject::Create("Ads");
        auto* ads = o->AddComponent<ADSManager>();
        ads->canPassReward = true;
        ADSManager::ads = ads;
    }

    Vec2 Cell(int x, int y) const { return m->GetPosOnGrid(x, y); }
    // Presses on cell (x, y), drags `cells` cells along (dx, dy) and releases; no settling.
    void Drag(int x, int y, float dx, float dy, float cells = 0.8f) {
        const Vec2 from = Cell(x, y);
        Robot::DragWorld(from, from + Vec2{dx, dy} * (cells * m->sizeUnit / 100.f), 4, 0);
    }
    void Flick(int x, int y, float dx, float dy) {
        Drag(x, y, dx, dy);
        Robot::WaitSeconds(0.25f);
    }
    void Tap(int x, int y) { Robot::TapWorld(Cell(x, y), 0); }

    int IdAt(int x, int y) const {
        ORB_Block* b = m->BlockAt(x, y);
        return b ? b->ID : 0;
    }
    bool WinShowing() const { return m->win->gameObject->activeSelf(); }
    bool WaitForWinScreen() {
        return Robot::WaitFor([this] { return m->win->Settled(); }, 3.f);
    }

    Velmora::Testing::ScratchDir assets_;
    ORB_GameManager* m = nullptr;
};

}  // namespace OrderingTesting
