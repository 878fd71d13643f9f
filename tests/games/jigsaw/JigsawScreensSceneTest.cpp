// The screens around the board in the real scene: the paid hint, the hand of the first two levels,
// the header and the store coming in, the rate prompt, the win panel with its coins, video, share
// and Next, the house rules for buttons, and the robot player end to end.
#include <gtest/gtest.h>

#include <sstream>

#include "games/jigsaw/module.h"
#include "hub/GM_Rate.h"
#include "hub/Toast.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "platform/tween.h"
#include "tests/games/jigsaw/JigsawSceneFixture.h"
#include "tests/support/button_rules.h"

namespace Velmora::Jigsaw::Testing {
namespace {

const std::vector<std::string> kTwoLs = {"aab", "abb"};
// Three bars: a and b lie in the top rows, c across the bottom.
const std::vector<std::string> kBars = {"aaa", "bbb", "ccc"};

class JigsawScreens : public JigsawScene {
  protected:
    void WinByHand() {
        for (size_t i = 0; i < store->listShapes.size(); ++i) Carry(static_cast<int>(i));
        ASSERT_TRUE(Robot::WaitFor([this] { return ui->win->isShowing; }, 3.f));
        Robot::WaitSeconds(1.3f);  // three stars, one each 0.28 s
    }
    void PressNext() {
        ASSERT_TRUE(Robot::TapUI(ui->win->nextButton, 2));
        Frames(45);
    }
};

TEST_F(JigsawScreens, TheHintPlacesTheFirstLooseShapeForGoodAndSendsBackWhatIsInTheWay) {
    WriteLevel(4, kBars);
    Open(4);
    GrantVideos();
    // b dropped in a's row: it fits there (any row takes a bar of three).
    CarryTo(1, 0, 2);
    ASSERT_FALSE(InStore(1));
    ui->ShowHint();
    Frames(2);
    // a goes to its own row, sending b back; b must be placed again before the level is won.
    EXPECT_TRUE(shape(0)->isFixedShape());
    EXPECT_EQ(shape(0)->shapeTileFitSquare(), 0);
    EXPECT_TRUE(InStore(1));
    EXPECT_EQ(shape(1)->shapeTileFitSquare(), 3);
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(board->GroundAt(x, 2)->shapeCurrent(), 0);
        EXPECT_EQ(board->GroundAt(x, 2)->typeSquare(), TypeSquare::FIXED);
    }
    EXPECT_EQ(shape(0)->shapeTiles[0]->image->sprite, shape(0)->shapeTiles[0]->hintTileShape);
    // A hinted shape ignores drags.
    Carry(0, {0, -2 * board->sizeBlock});
    EXPECT_EQ(board->GroundAt(0, 2)->shapeCurrent(), 0);
    EXPECT_FALSE(shape(0)->dragging());
    Robot::WaitSeconds(0.4f);
    EXPECT_EQ(Board::state, Board::STATE::NONE);
    // The hint's squares take no other shape.
    CarryTo(2, 0, 2);
    EXPECT_TRUE(InStore(2));
    Carry(1);
    Carry(2);
    EXPECT_EQ(Board::state, Board::STATE::WIN);
}

TEST_F(JigsawScreens, TheLastHintWinsAfterAMomentAndAHintWithoutVideoSaysSo) {
    WriteLevel(4, kTwoLs);
    Open(4);
    Toast::Create(nullptr);
    ui->ShowHint();
    Frames(2);
    EXPECT_EQ(Toast::Instance->toastText->text, "ADS is not available, try again!");
    EXPECT_FALSE(shape(0)->isFixedShape());
    GrantVideos();
    Carry(0);
    ui->ShowHint();
    EXPECT_TRUE(shape(1)->isFixedShape());
    EXPECT_EQ(Board::state, Board::STATE::NONE) << "the check waits 0.3 s";
    Robot::WaitSeconds(0.35f);
    EXPECT_EQ(Board::state, Board::STATE::WIN);
    // Nothing left to hint: no video is asked for (and none is paid for).
    Toast::Instance->toastText->text.clear();
    ADSManager::ads = nullptr;
    ui->ShowHint();
    EXPECT_EQ(Toast::Instance->toastText->text, "");
}

TEST_F(JigsawScreens, TheHandLoopsFromTheFirstLooseShapeOnLevelsOneAndTwoOnly) {
    WriteLevel(1, kTwoLs);
    WriteLevel(4, kTwoLs);
    Open(1);
    ASSERT_TRUE(ui->HandShowing());
    Transform& hand = ui->handTutorial->transform;
    const Vec3 from = shape(0)->GetFromPositionInTutorial(), target = shape(0)->GetTargetPositionInTutorial();
    // It travels toward the middle tile's square, arrives, and starts again from the shape.
    float nearest = 1e9f;
    bool backAtStart = false;
    for (int i = 0; i < 600 && !backAtStart; ++i) {
        Frames(1);
        const Vec3 p = hand.position();
        nearest = std::min(nearest, Vec2{p.x - target.x, p.y - target.y}.Length());
        backAtStart = nearest < 1 && Vec2{p.x - from.x, p.y - from.y}.Length() < 1;
    }
    EXPECT_LT(nearest, 1.f);
    EXPECT_TRUE(backAtStart);
    // Once a placed, it shows the next shape; once all are placed it hides.
    Carry(0);
    EXPECT_TRUE(ui->HandShowing());
    Frames(2);
    const Vec3 p = hand.position(), next = shape(1)->GetFromPositionInTutorial();
    EXPECT_LT((Vec2{p.x - next.x, p.y - next.y}.Length()), 40.f);
    Carry(1);
    EXPECT_FALSE(ui->HandShowing());
    // Level 4: never.
    Reset();
    SetUp();
    WriteLevel(4, kTwoLs);
    Open(4);
    Frames(60);
    EXPECT_FALSE(ui->HandShowing());
}

TEST_F(JigsawScreens, HeaderBarAndStoreComeIntoViewAtEveryBuild) {
    WriteLevel(4, kTwoLs);
    PlayerPrefs::SetInt(kGameKey, 4);
    {
        BuildScope scope;
        BuildGameScene();
    }
    Frames(2);
    ui = UIController::Instance();
    store = Board::Instance()->shapesContainer;
    EXPECT_GT(store->storeShapes->anchoredPosition.x, 600) << "shifted 1200 to the right, sliding back";
    EXPECT_GT(ui->header->anchoredPosition.y, 0);
    Frames(40);
    EXPECT_NEAR(store->storeShapes->anchoredPosition.x, store->restPosition.x, 1e-3f);
    EXPECT_NEAR(ui->header->anchoredPosition.y, -50, 1e-3f);
    EXPECT_NEAR(ui->bottom->anchoredPosition.y, 450, 1e-3f);
    EXPECT_EQ(ui->levelName->text, "LEVEL 04");
    EXPECT_TRUE(Velmora::Testing::ButtonsKeepTheHouseRules());
}

TEST_F(JigsawScreens, TheRatePromptOpensAtLevelThreeOncePerRun) {
    WriteLevel(3, kTwoLs);
    WriteLevel(4, kTwoLs);
    Open(3);
    ASSERT_NE(FindObjectOfType<GM_Rate>(), nullptr);
    EXPECT_TRUE(GM_Utils::SHOWRATEME);
    // The same run at level 3 again: no second prompt.
    Reset();
    SetUp();
    UIController::isShowRate = true;
    WriteLevel(3, kTwoLs);
    Open(3);
    EXPECT_EQ(FindObjectOfType<GM_Rate>(), nullptr);
}

TEST_F(JigsawScreens, TheWinPanelPaysShowsTheBoardAndItsVideoPaysEachTime) {
    WriteLevel(4, kTwoLs);
    WriteLevel(5, kBars);
    Open(4);
    const int coins = GM_Utils::COIN;
    WinByHand();
    EXPECT_EQ(GM_Utils::coin, coins + 99);
    EXPECT_EQ(ui->win->textCoinGet->text, "+99");
    EXPECT_EQ(board->transform().parent(), ui->win->boardPreview) << "the board shown small";
    EXPECT_NEAR(board->transform().localScale.x, 0.5f, 1e-3f);
    auto* stars = ui->win->gameObject->GetComponentInChildren<starFxController>();
    ASSERT_NE(stars, nullptr);
    EXPECT_TRUE(stars->isEnd);
    for (GameObject* star : stars->starFX) EXPECT_TRUE(star->activeSelf());
    EXPECT_EQ(Played("bell"), 3);
    // No video: a message, nothing paid.
    Toast::Create(nullptr);
    ui->win->Plus99Coins();
    EXPECT_EQ(Toast::Instance->toastText->text, "ADS is not available, try again!");
    EXPECT_EQ(GM_Utils::coin, coins + 99);
    GrantVideos();
    ui->win->Plus99Coins();
    ui->win->Plus99Coins();
    EXPECT_EQ(GM_Utils::coin, coins + 3 * 99);
    EXPECT_EQ(ui->win->textCoinGet->text, "+198");
    // Share: the sheet gets the text and the store page.
    std::string shared;
    Device::SetObserver([&](const std::string& what, const std::string& detail) {
        if (what == "share") shared = detail;
    });
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("ShareButton"), 2));
    Device::SetObserver({});
    EXPECT_EQ(shared, "This game is awesome " + Settings::Current().storeUrl);
    // Next: the board is back in its place with the next level.
    PressNext();
    EXPECT_FALSE(ui->win->gameObject->activeSelf());
    EXPECT_EQ(board->level, 5);
    EXPECT_EQ(board->transform().parent(), board->startParent);
    EXPECT_NEAR(board->transform().localScale.x, 1, 1e-3f);
    EXPECT_EQ(store->listShapes.size(), 3u);
    EXPECT_EQ(Board::state, Board::STATE::NONE);
}

TEST_F(JigsawScreens, AfterTheLastLevelNextBuildsItAgain) {
    WriteLevel(200, kTwoLs);
    Open(200);
    WinByHand();
    EXPECT_EQ(PlayerPrefs::GetInt(kGameKey), 200);
    PressNext();
    EXPECT_EQ(board->level, 200);
    EXPECT_EQ(store->listShapes.size(), 2u);
    EXPECT_TRUE(InStore(0));
}

TEST_F(JigsawScreens, TheRobotWinsShippedLevelsThroughTheScene) {
    Resources::SetSearchPaths({ShippedAssets()});
    RegisterScenes();
    std::ostringstream out;
    RobotOptions options;
    options.firstLevel = 1;
    options.lastLevel = 6;
    EXPECT_EQ(Autoplay(options, out), 0) << out.str();
    EXPECT_NE(out.str().find("jigsaw autoplay: 6/6 levels won"), std::string::npos) << out.str();
    options.firstLevel = options.lastLevel = 200;
    EXPECT_EQ(Autoplay(options, out), 0) << out.str();
}

}  // namespace
}  // namespace Velmora::Jigsaw::Testing
