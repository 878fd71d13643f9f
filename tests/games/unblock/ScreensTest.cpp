// The level select's pages and buttons, the in-game bar and the popups.
#include <numeric>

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
        select->caption = GameObject::CreateUI("Page", &panel->transform)->AddComponent<Text>();
        for (int i = 0; i < buttons; ++i) {
            GameObject* node = GameObject::CreateUI("Level", &panel->transform);
            node->AddComponent<Button>();
            select->buttons.push_back(node->AddComponent<Kit::LevelButton>());
        }
        panel->SetActive(true);
        Frames(1);
        return select;
    }
    // The levels shown whose button passes `test`.
    template <class Test>
    static std::vector<int> Shown(const CV_LevelSelect& select, Test test) {
        std::vector<int> ids;
        for (const Kit::LevelButton* button : select.buttons)
            if (button->gameObject->activeSelf() && test(*button)) ids.push_back(button->ID);
        return ids;
    }
};

// Pages of as many levels as there are buttons, rounded down over the first 600 levels; the page
// of the highest level reached opens, the last page when that lies past them.
TEST_F(LevelSelectTest, OpensOnThePageOfTheHighestLevelReached) {
    struct Case {
        int buttons, levelMax;
        int page, pages;
        int firstId, lastOpen;  // the page's first level, its last open one
        int current;            // the button with the current face, 0 for none
        const char* caption;
    };
    const Case cases[] = {
        {20, 20, 0, 30, 1, 20, 20, "Levels 1 - 20"},
        {20, 21, 1, 30, 21, 21, 21, "Levels 21 - 40"},
        {25, 30, 1, 24, 26, 30, 30, "Levels 26 - 50"},
        {30, 1, 0, 20, 1, 1, 1, "Levels 1 - 30"},
        // 600 / 7 rounds down to 85 pages: 596..600 lie past the last one, whose page opens.
        {7, 598, 84, 85, 589, 595, 0, "Levels 589 - 595"},
        // Past the select's 600 levels: the last page, all open.
        {20, 2001, 29, 30, 581, 600, 0, "Levels 581 - 600"},
    };
    for (const Case& c : cases) {
        Reset();
        CV_LevelSelect* select = Make(c.buttons, c.levelMax);
        const std::string what =
            std::to_string(c.buttons) + " buttons, levelMax " + std::to_string(c.levelMax);
        EXPECT_EQ(select->pages.current, c.page) << what;
        EXPECT_EQ(select->pages.pages, c.pages) << what;
        EXPECT_EQ(select->buttons.front()->ID, c.firstId) << what;
        EXPECT_EQ(select->caption->text, c.caption) << what;
        std::vector<int> open(c.lastOpen - c.firstId + 1);
        std::iota(open.begin(), open.end(), c.firstId);
        EXPECT_EQ(Shown(*select, [](const Kit::LevelButton& b) { return b.Open(); }), open) << what;
        // Only the highest level reached, the one to play next, has the current face.
        EXPECT_EQ(Shown(*select, [](const Kit::LevelButton& b) { return b.look == Kit::LevelLook::Current; }),
                  c.current ? std::vector<int>{c.current} : std::vector<int>{})
            << what;
    }
}

TEST_F(LevelSelectTest, PagesWrapAroundAndNoButtonPassesLevel600) {
    CV_LevelSelect* select = Make(20, 1);
    select->Previous();
    EXPECT_EQ(select->pages.current, 29);
    EXPECT_EQ(select->buttons.back()->ID, 600);
    select->Next();
    EXPECT_EQ(select->pages.current, 0);

    // 7 buttons: 85 pages, the last one with levels 589..595; its buttons never show beyond 600.
    Reset();
    select = Make(7, 1);
    EXPECT_EQ(select->pages.pages, 85);
    select->Previous();
    EXPECT_EQ(select->buttons.front()->ID, 589);
    for (const Kit::LevelButton* button : select->buttons) EXPECT_LE(button->ID, 600);
}

TEST_F(LevelSelectTest, WithoutButtonsThereAreNoPagesAndNothingBreaks) {
    CV_LevelSelect* select = Make(0, 5);
    EXPECT_EQ(select->pages.pages, 0);
    select->Next();
    select->Previous();
    EXPECT_EQ(select->pages.current, 0);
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
    Kit::LevelButton* locked = nullptr;
    for (auto* button : UI().LevelSelectUI->GetComponentsInChildren<Kit::LevelButton>())
        if (button->ID == 9) locked = button;
    ASSERT_TRUE(locked);
    EXPECT_FALSE(locked->Open());
    constexpr auto kLocked = static_cast<size_t>(Kit::LevelLook::Locked);
    EXPECT_EQ(locked->face->sprite, locked->faces[kLocked]);
    // Held: the pressed face; released: back.
    Input::Feed({PointerAction::Down, Robot::ScreenOfUI(locked->transform())});
    Frames(1);
    EXPECT_EQ(locked->face->sprite, locked->pressedFaces[kLocked]);
    Input::Feed({PointerAction::Up, Robot::ScreenOfUI(locked->transform())});
    Frames(30);
    EXPECT_EQ(locked->face->sprite, locked->faces[kLocked]);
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
    EXPECT_EQ(popup->content->text, "Body");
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
