// From the hub's button into the game and back, as a player goes: a game that ends pays its score
// and sets the best; Home from the game-over screen leads to a rebuilt hub that shows the new best
// under the game's label and the coins.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "ads/ADSManager.h"
#include "games/blockpuzzle/BlockPuzzleScene.h"
#include "games/blockpuzzle/BoardManager.h"
#include "games/blockpuzzle/EndGameComponent.h"
#include "games/blockpuzzle/InventoryStored.h"
#include "games/blockpuzzle/UIController.h"
#include "games/blockpuzzle/module.h"
#include "games/blockpuzzle/rules/ShapeCatalogue.h"
#include "hub/GM_Utils.h"
#include "hub/MenuPanel.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "platform/robot.h"
#include "platform/scene.h"
#include "tests/games/blockpuzzle/BlockPuzzleSceneBoards.h"
#include "tests/platform/engine_fixture.h"
#include "tests/support/hub_entry.h"

namespace Velmora::BlockFit {
namespace {

using BlockPuzzleFromTheHub = Testing::EngineTest;

TEST_F(BlockPuzzleFromTheHub, AGameEndsGoesHomeAndTheHubShowsTheNewBestAndTheCoins) {
    PlayerPrefs::Use(nullptr);
    Resources::SetSearchPaths({ShippedAssets()});
    ADSManager::ads = nullptr;
    const GameModule& module = Module();
    Velmora::Testing::ListOnlyInHub(module);
    RegisterScenes();
    const bool wasLoaded = GM_Utils::loaded;
    GM_Utils::Load();                            // a first start
    PlayerPrefs::SetInt(BoardManager::GAME, 0);  // the tutorial was seen
    const int coins = GM_Utils::COIN;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
    Frames(30);
    ButtonGame* button = Velmora::Testing::HubButton(kSceneName);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->levelPass->text, "BEST 0");
    button->Enter();
    ASSERT_TRUE(Robot::WaitFor([] { return SceneManager::ActiveSceneName() == kSceneName; }, 10.f));
    Frames(30);

    BoardManager* board = BoardManager::Instance;
    ASSERT_NE(board, nullptr);
    board->PlaceTiles(GridFromPicture(kCrowded));
    board->SetSCORE(300);
    std::vector<ShapeData> shapes;  // none of them fits a single free square
    for (const char* name : {"Square 3x3", "I5 horizontal", "Square 2x2"})
        for (const ShapeData& s : ShapeCatalogue())
            if (s.name == name) shapes.push_back(s);
    ASSERT_EQ(shapes.size(), 3u);
    board->inventoryStored->SpawnGiven(shapes);
    EndGameComponent* end = FindObjectOfType<UIController>()->endGameComponent;
    ASSERT_TRUE(Robot::WaitFor([end] { return end->isShow; }, 5.f));
    Robot::WaitSeconds(4.f);  // the screen's entrance: its buttons come last

    ASSERT_TRUE(MenuPanel::openMenu);
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("Home")));
    ASSERT_TRUE(Robot::WaitFor([] { return SceneManager::ActiveSceneName() == "Menu"; }, 10.f));
    Frames(30);
    button = Velmora::Testing::HubButton(kSceneName);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->levelPass->text, "BEST 300");
    EXPECT_EQ(FindObjectOfType<MenuPanel>()->coin->text, std::to_string(coins + 300));
    DataGW::Clear();
    MenuPanel::openMenu = nullptr;
    GM_Utils::loaded = wasLoaded;
}

}  // namespace
}  // namespace Velmora::BlockFit
