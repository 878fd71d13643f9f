#pragma once
// The real "Jigsaw" scene in a clean engine, with a memory preferences store and a scratch asset
// folder searched before the shipped one, so a test can put small levels of its own in place.
// Shapes are carried by the robot's hand: input, drag events, trigger contacts, tweens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ads/ADSManager.h"
#include "games/jigsaw/Board.h"
#include "games/jigsaw/GameMaster.h"
#include "games/jigsaw/Jigsaw_Robot.h"
#include "games/jigsaw/Jigsaw_Scene.h"
#include "games/jigsaw/PoolingSystem.h"
#include "games/jigsaw/Shape.h"
#include "games/jigsaw/ShapeTile.h"
#include "games/jigsaw/ShapesContainer.h"
#include "games/jigsaw/SquareBoard.h"
#include "games/jigsaw/UIController.h"
#include "games/jigsaw/WinComponent.h"
#include "games/jigsaw/rules/Jigsaw_LevelFile.h"
#include "hub/GM_Utils.h"
#include "hub/SoundManager.h"
#include "platform/audio.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "platform/robot.h"
#include "platform/ui.h"
#include "tests/games/jigsaw/JigsawTestLevels.h"
#include "tests/platform/engine_fixture.h"
#include "tests/platform/services_test_support.h"

namespace Velmora::Jigsaw::Testing {

inline std::string ShippedAssets() {
    return (std::filesystem::path(__FILE__).parent_path() / "../../../assets").lexically_normal().string();
}

class JigsawScene : public Velmora::Testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::Use(nullptr);
        Resources::SetSearchPaths({assets_.path(), ShippedAssets()});
        SoundManager::RegisterClips();
        SoundManager::Create();
        ADSManager::ads = nullptr;
        UIController::isShowRate = false;
        GM_Utils::SHOWRATEME = false;
        played.clear();
        Audio::SetObserver([this](const std::string& what, const std::string& clip) {
            if (what == "oneshot") played.push_back(clip);
        });
    }
    void TearDown() override {
        Audio::SetObserver({});
        EngineTest::TearDown();
        ADSManager::ads = nullptr;
        Resources::SetSearchPaths({ShippedAssets()});
    }

    void WriteLevel(int level, const std::vector<std::string>& rows) {
        assets_.Write(LevelResourceName(level) + ".json", LevelToJson(TestLevels::FromRows(rows)));
    }

    // Opens the scene at `level`, once the store has slid into view.
    void Open(int level) {
        PlayerPrefs::SetInt(kGameKey, level);
        {
            BuildScope scope;
            BuildGameScene();
        }
        Frames(45);
        board = Board::Instance();
        ui = UIController::Instance();
        store = board->shapesContainer;
    }

    // A rewarded video always pays (the ad service's pass-through switch).
    void GrantVideos() {
        auto* ads = GameObject::Create("Ads")->AddComponent<ADSManager>();
        ads->canPassReward = true;
        ADSManager::ads = ads;
    }

    Shape* shape(int i) const { return store->listShapes[static_cast<size_t>(i)]; }
    // Carries shape i so that its bottom-left cell lands `offset` canvas units from its solution
    // place (0: exactly there).
    void Carry(int i, Vec2 offset = {0, 0}) {
        CarryShape(Canvas::CanvasToScreen(GrabPoint(*shape(i))),
                   Canvas::CanvasToScreen(DropPoint(*shape(i), *board) + offset));
        Frames(2);
    }
    // Carries shape i to put its bottom-left cell on (x, y).
    void CarryTo(int i, int x, int y) {
        Shape* s = shape(i);
        const SquareBoard* own = board->GroundAt(s->minX, s->minY);
        const SquareBoard* there = board->GroundAt(x, y);
        ASSERT_TRUE(own && there);
        const Vec3 a = own->transform().position(), b = there->transform().position();
        Carry(i, {b.x - a.x, b.y - a.y});
    }
    bool InStore(int i) const { return shape(i)->transform().parent() == store->storeShapes; }
    int Played(const std::string& clipPart) const {
        int n = 0;
        for (const auto& c : played) n += c.find(clipPart) != std::string::npos;
        return n;
    }
    int Lit() const {
        int n = 0;
        for (SquareBoard* s : board->groundsList) n += s->highLight->activeSelf();
        return n;
    }

    Velmora::Testing::ScratchDir assets_;
    Board* board = nullptr;
    UIController* ui = nullptr;
    ShapesContainer* store = nullptr;
    std::vector<std::string> played;
};

}  // namespace Velmora::Jigsaw::Testing
