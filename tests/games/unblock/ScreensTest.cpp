// The level select's pages and buttons, the in-game bar and the popups.
#include "games/unblock/CV_LevelSelect.h"
#include "games/unblock/ResolutionMatch.h"
#include "hub/GM_Controller.h"
#include "hub/MenuPanel.h"
#include "tests/games/unblock/SceneFixture.h"

namespace Velmora::Unblock::Testing {
namespace {

// A bare level select with `buttons` level buttons, enabled once the highest level is set.
class LevelSelectTest : public Velmora::Testing::EngineTest {
  protected:
    CV_LevelSelect* Make(int buttons, int levelMax) {
        Unblock_GameManager::levelMax = levelMax;
        Canvas* canvas = Canvas::Create("Canvas");
        GameObject* panel = GameObject::CreateUI("Select", &canvas->transform());
        panel->SetActive(false);
        auto* select = panel->AddComponent<CV_LevelSelect>();
        for (int i = 0; i < buttons; ++i) {
            GameObject* node = GameObject::CreateUI("Level", &panel->transform);
            auto* level = node->AddComponent<CV_LevelButton>();
            level->image = node->AddComponent<UIImage>();
            level->button = node->AddComponent<Button>();
            select->listLevel.push_back(level);
        }
        panel->SetActive(true);
        Frames(1);
        return select;
    }
    static std::vector<int> Unlocked(const CV_LevelSelect& select) {
        std::vector<int> ids;
        for (const CV_LevelButton* button : select.listLevel)
            if (button->gameObject->activeSelf() && button->unlock) ids.push_back(button->ID);
        return ids;
    }
};

TEST_F(LevelSelectTest, OpensOnThePageOfTheHighestLevelReached) {
    struct Case {
        int buttons, levelMax;
        int page, pages, firstId;
        std::vector<int> unlocked;
    };
    const std::vector<Case> cases = {
        {20, 20, 0, 30, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {20, 21, 1, 30, 21, {21}},
        {25, 30, 1, 24, 26, {26, 27, 28, 29, 30}},
        {30, 1, 0, 20, 1, {1}},
        // Past the select's 600 levels: the last page, all unlocked.
        {20, 2001, 29, 30, 581, {581, 582, 583, 584, 585, 586, 587, 588, 589, 590,
                                 591, 592, 593, 594, 595, 596, 597, 598, 599, 600}},
    };
    for (const Case& c : cases) {
        Reset();
        CV_LevelSelect* select = Make(c.buttons, c.levelMax);
        const std::string what =
            std::to_string(c.buttons) + " buttons, levelMax " + std::to_string(c.levelMax);
        EXPECT_EQ(select->currentChapter, c.page) << what;
        EXPECT_EQ(select->maxChapter, c.pages) << what;
        EXPECT_EQ(select->listLevel.front()->ID, c.firstId) << what;
        EXPECT_EQ(Unlocked(*select), c.unlocked) << what;
        // Only the highest level reached, the one to play next, has the current face.
        std::vector<int> current;
        for (CV_LevelButton* button : select->listLevel)
            if (button->current) current.push_back(button->ID);
        EXPECT_EQ(current, c.levelMax <= 600 ? std::vector<int>{c.levelMax} : std::vector<int>{}) << what;
    }
}

TEST_F(LevelSelectTest, PagesWrapAroundAndNoButtonPassesLevel600) {
    CV_LevelSelect* select = Make(20, 1);
    select->PreviousPage();
    EXPECT_EQ(select->currentChapter, 29);
    EXPECT_EQ(select->listLevel.back()->ID, 600);
    select->NextPage();
    EXPECT_EQ(select->currentChapter, 0);

    // 7 buttons: 85 pages, the last one with levels 589..595; its buttons never show beyond 600.
    Reset();
    select = Make(7, 1);
    EXPECT_EQ(select->maxChapter, 85);
    select->PreviousPage();
    EXPECT_EQ(select->listLevel.front()->ID, 589);
    for (const CV_LevelButton* button : select->listLevel) EXPECT_LE(button->ID, 600);
}

TEST_F(LevelSelectTest, WithoutButtonsThereAreNoPagesAndNothingBreaks) {
    CV_LevelSelect* select = Make(0, 5);
    EXPECT_EQ(select->maxChapter, 0);
    select->NextPage();
    select->PreviousPage();
    EXPECT_EQ(select->currentChapter, 0);
}

TEST(UnblockResolutionMatch, SixCellsFillThePortraitWidthAndWiderScreensKeepTheWholeLot) {
    struct Case {
        int width, height;
        float halfHeight;
    };
    const Case cases[] = {
        {1080, 1920, 9.6f},                        // 9:16 exactly: 10.8 units across
        {1080, 2340, 11.7f},                       // a taller phone: still 10.8 across
        {540, 960, 9.6f},    {2560, 2160, 10.8f},  // wider: height / 200 ...
        {1920, 1080, 9.6f},                        // ... but never less than a 9:16 screen shows
        {800, 800, 9.6f},
    };
    for (const Case& c : cases) {
        const float half = ResolutionMatch::HalfHeightFor(c.width, c.height);
        EXPECT_NEAR(half, c.halfHeight, 1e-3f) << c.width << "x" << c.height;
        if (c.width * 16 <= c.height * 9) EXPECT_NEAR(2 * half * c.width / c.height, 10.8f, 1e-3f);
    }
}

using UnblockScreens = SceneTest;

TEST_F(UnblockScreens, AScreenThatChangesShapeStillShowsTheWholeLot) {
    Start(5);
    // A window made narrower, a phone turned upright, a browser bar folding away.
    const int shapes[][2] = {{1080, 2400}, {720, 1600}, {1920, 1080}, {390, 844}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape[0]) + "x" + std::to_string(shape[1]));
        Screen::width = shape[0];
        Screen::height = shape[1];
        Frames(1);
        const Vec2 left = M().CellCorner(0, 0), right = M().CellCorner(Unblock_GameManager::WIDTH, 0);
        EXPECT_GE(Camera::main->WorldToScreenPoint({left.x, left.y, 0}).x, -0.5f);
        EXPECT_LE(Camera::main->WorldToScreenPoint({right.x, right.y, 0}).x, shape[0] + 0.5f);
        EXPECT_NEAR(Camera::main->orthographicSize, ResolutionMatch::HalfHeightFor(shape[0], shape[1]),
                    1e-4f);
    }
}

TEST_F(UnblockScreens, ALockedLevelButtonChangesNothingAndShowsItsPressedFace) {
    Start(5);
    UI().OpenLevelSelect();
    Frames(30);
    CV_LevelButton* locked = nullptr;
    for (auto* button : UI().LevelSelectUI->GetComponentsInChildren<CV_LevelButton>())
        if (button->ID == 9) locked = button;
    ASSERT_TRUE(locked);
    EXPECT_FALSE(locked->unlock);
    EXPECT_EQ(locked->image->sprite, locked->locked);
    // Held: the pressed face; released: back.
    Input::Feed({PointerAction::Down, Robot::ScreenOfUI(locked->transform())});
    Frames(1);
    EXPECT_EQ(locked->image->sprite, locked->locked2);
    Input::Feed({PointerAction::Up, Robot::ScreenOfUI(locked->transform())});
    Frames(30);
    EXPECT_EQ(locked->image->sprite, locked->locked);
    EXPECT_EQ(Unblock_GameManager::levelCurrent, 5);
    EXPECT_TRUE(UI().LevelSelectUI->activeSelf());
    // Closing goes on with the current level.
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("CloseButton")));
    Frames(30);
    EXPECT_FALSE(UI().LevelSelectUI->activeSelf());
    EXPECT_EQ(Unblock_GameManager::levelCurrent, 5);
}

TEST_F(UnblockScreens, TheBarShowsTheLevelAndHomeReturnsToTheHub) {
    int opened = 0;
    MenuPanel::openMenu = [&opened] { ++opened; };
    Start(42);
    EXPECT_EQ(UI().levelName->text, "42");
    // Entering the game puts it first in the older hub's recent-games order.
    const std::string order = PlayerPrefs::GetString(GM_Controller::GM_ORDER);
    EXPECT_EQ(order.substr(0, order.find(' ')), std::to_string(GM_Controller::GetIndexByGame("Unblock")));
    Frames(30);
    EXPECT_FLOAT_EQ(UI().levelHolder->anchoredPosition.y, 0);
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("HomeButton")));
    EXPECT_EQ(opened, 1);
    MenuPanel::openMenu = nullptr;
}

TEST_F(UnblockScreens, RestartPutsTheCarsBackAndAsksForAnInterstitial) {
    StartWithRow("9 21O3");
    Drag(Car(1), {0, 1.8f});
    Settle();
    ASSERT_EQ(Anchor(1), (Cell{3, 3}));
    ASSERT_TRUE(Robot::TapUI(Robot::FindActive("RestartButton")));
    Settle();
    EXPECT_EQ(Anchor(1), (Cell{3, 1}));
    EXPECT_EQ(Unblock_GameManager::board[3][3], 0);
    EXPECT_EQ(Unblock_GameManager::board[1][3], 3);
}

TEST_F(UnblockScreens, TheMessagePopupRunsOnlyTheGivenActionAndCloses) {
    Start(10);
    int runs = 0;
    Unblock_Popup::Show("Title", "Body", [&runs] { ++runs; });
    Frames(20);
    Unblock_Popup* popup = Unblock_Popup::Instance();
    ASSERT_TRUE(popup && popup->gameObject->activeSelf());
    EXPECT_EQ(popup->title->text, "Title");
    EXPECT_NEAR(popup->ui_Container->localPosition().y, 0, 1e-3f);
    Robot::TapUI(popup->button->gameObject);
    Unblock_Popup::Show("Again", "No action", nullptr);  // replaces the listener
    Frames(20);
    Robot::TapUI(popup->button->gameObject);
    EXPECT_EQ(runs, 1);
    popup->OnClose();
    Frames(20);
    EXPECT_FALSE(popup->gameObject->activeSelf());
}

}  // namespace
}  // namespace Velmora::Unblock::Testing
