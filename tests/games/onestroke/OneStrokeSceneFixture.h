#pragma once
// The real "One Stroke" scene in a clean engine with a memory preferences store and a scratch
// asset folder searched before the shipped one, so a test can put small figures of its own in
// place. The finger is the robot's: input, physics query, step rule, tweens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ads/ADSManager.h"
#include "games/onestroke/OneStroke_GameManager.h"
#include "games/onestroke/OneStroke_Scene.h"
#include "games/onestroke/OneStroke_SoundManager.h"
#include "games/onestroke/OneStroke_UIController.h"
#include "hub/GM_Utils.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "platform/robot.h"
#include "tests/games/onestroke/OneStrokeTestLevels.h"
#include "tests/platform/engine_fixture.h"
#include "tests/platform/services_test_support.h"

namespace Velmora::OneStroke::Testing {

inline std::string ShippedAssets() {
    return (std::filesystem::path(__FILE__).parent_path() / "../../../assets").lexically_normal().string();
}

class OneStrokeScene : public Velmora::Testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::Use(nullptr);
        Resources::SetSearchPaths({assets_.path(), ShippedAssets()});
        OneStroke_SoundManager::RegisterClips();
        ADSManager::ads = nullptr;
        OneStroke_GameManager::AllLevel = kShippedLevelCount;
        GM_Utils::Load();             // the wallet as the store holds it (a first credit would load it)
        GM_Utils::SHOWRATEME = true;  // the rate prompt of level 3 stays away unless a test wants it
    }
    void TearDown() override {
        EngineTest::TearDown();
        ADSManager::ads = nullptr;
        OneStroke_GameManager::AllLevel = kShippedLevelCount;
        Resources::SetSearchPaths({ShippedAssets()});
        GM_Utils::SHOWRATEME = false;
    }

    void WriteLevel(int level, const std::string& edges, const std::string& lineColour = "5c6f99") {
        assets_.Write(LevelResourceName(level) + ".json", TestLevels::Text(edges, lineColour));
    }

    // Opens the scene as a player who has reached `reached` (0: a first run).
    OneStroke_GameManager* Open(int reached, int hints = 1) {
        if (reached > 0) {
            PlayerPrefs::SetInt(OneStroke_GameManager::GameName, 1);
            PlayerPrefs::SetInt(OneStroke_GameManager::LevelUnlock_KEY, reached);
            PlayerPrefs::SetInt(OneStroke_GameManager::HintCount_KEY, hints);
        }
        {
            BuildScope scope;
            BuildGameScene();
        }
        manager = FindObjectOfType<OneStroke_GameManager>();
        ui = FindObjectOfType<OneStroke_UIController>();
        Frames(3);
        return manager;
    }

    Vec2 At(const std::string& id) const {
        return Robot::ScreenOfWorld(manager->listBalls.at(id)->GetPosition());
    }
    // One finger stroke through the vertices, pressed on the first and lifted on the last.
    void Draw(std::initializer_list<const char*> ids) {
        std::vector<Vec2> points;
        for (const char* id : ids) points.push_back(At(id));
        Robot::DragThrough(points, 12, 1);
    }
    void Tap(const char* id) { Robot::Tap(At(id), 1); }
    std::vector<std::string> Path() const { return manager->board.Path(); }
    int Points() const { return manager->mainLr->positionCount(); }
    bool PopupWinShows() const { return ui->winPopup->isShowing; }

    Velmora::Testing::ScratchDir assets_;
    OneStroke_GameManager* manager = nullptr;
    OneStroke_UIController* ui = nullptr;
};

}  // namespace Velmora::OneStroke::Testing
