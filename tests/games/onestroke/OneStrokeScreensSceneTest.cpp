// The screens around the board: level select pages, level buttons, counters, the level
// splash, a missing level, the house rules for buttons, and the robot player end to end.
#include <gtest/gtest.h>

#include <sstream>

#include "games/onestroke/OneStroke_Robot.h"
#include "hub/GM_Rate.h"
#include "hub/MenuPanel.h"
#include "hub/TemplateLibrary.h"
#include "tests/games/onestroke/OneStrokeSceneFixture.h"
#include "tests/support/button_rules.h"

namespace Velmora::OneStroke::Testing {
namespace {

using TestLevels::E;

// 758 levels at 30 a page fill 25 pages and leave 8 over, hence 26. Page numbers count from 0
// here, while the captions on screen count from 1.
TEST(OneStrokePages, ThirtyAPageAndAShortLastPage) {
    auto pages = Kit::LevelPages::Open(30, 758, 30, kPageRule);
    EXPECT_EQ(pages.pages, 26);
    EXPECT_EQ(pages.current, 0);
    // Level 30 is still the last on page 0 and level 31 is the first on page 1, so the page is
    // (level - 1) / 30.
    EXPECT_EQ(Kit::LevelPages::Open(30, 758, 31, kPageRule).current, 1);
    // Stepping back from page 0 wraps to page 25, whose last level is clipped to 758 instead of
    // running on to 780.
    pages.Previous();
    EXPECT_EQ(pages.current, 25);
    EXPECT_EQ(pages.LastLevel(), 758);
    pages.Next();
    EXPECT_EQ(pages.current, 0);
}

class OneStrokeScreens : public OneStrokeScene {
  protected:
    // The looks are child objects of the button, switched on and off, so the state is read from
    // which child is active.
    static bool Shows(const Kit::LevelButton* button, const std::string& look) {
        return button->transform().Find(look)->gameObject->activeSelf();
    }
    // Buttons in use on the current page, in list order, so front and back are its lowest and
    // highest level. A short page leaves the remaining buttons inactive.
    std::vector<Kit::LevelButton*> Shown() const {
        std::vector<Kit::LevelButton*> out;
        for (auto* b : ui->levelSelect->buttons)
            if (b->gameObject->activeSelf()) out.push_back(b);
        return out;
    }
};

TEST_F(OneStrokeScreens, LevelSelectOpensOnThePageOfTheHighestLevelAndWrapsRound) {
    for (int reached : {30, 31}) {
        // The second round opens the scene again; without clearing, FindObjectOfType could return
        // the manager and controller of the first round.
        World::Clear();
        Open(reached);
        ui->OpenLevelSelect();
        Frames(2);
        EXPECT_EQ(ui->levelSelect->caption->text, reached == 30 ? "Stage 1" : "Stage 2");
        // Place within the page, counted from 0: level 30 gives 29, the last button, and level 31
        // gives 0, the first.
        auto* current = ui->levelSelect->buttons[size_t((reached - 1) % 30)];
        EXPECT_EQ(current->ID, reached);
        EXPECT_TRUE(Shows(current, "Current"));
        EXPECT_FALSE(Shows(current, "Locked"));
    }
    // The loop ended on Stage 2, so two steps back go through Stage 1 and wrap to Stage 26, which
    // holds levels 751 to 758.
    ui->levelSelect->Previous();
    ui->levelSelect->Previous();
    EXPECT_EQ(ui->levelSelect->caption->text, "Stage 26");
    const auto last = Shown();
    ASSERT_EQ(last.size(), 8u);
    EXPECT_EQ(last.front()->ID, 751);
    EXPECT_EQ(last.back()->ID, 758);
    EXPECT_TRUE(Shows(last.back(), "Locked"));
    ui->levelSelect->Next();
    EXPECT_EQ(ui->levelSelect->caption->text, "Stage 1");
    EXPECT_EQ(Shown().size(), 30u);
    EXPECT_TRUE(Shows(Shown()[0], "Passed"));
}

TEST_F(OneStrokeScreens, ALockedLevelButtonDoesNothingAndAnOpenOnePlaysThatLevel) {
    for (int level = 1; level <= 40; ++level) WriteLevel(level, E("A", "B"));
    Open(5);
    ui->OpenLevelSelect();
    Frames(2);
    // On the first page a button's index is its level minus one, so index 8 is level 9.
    Robot::TapUI(ui->levelSelect->buttons[8]->gameObject, 2);  // level 9: locked
    EXPECT_EQ(OneStroke_GameManager::pLevel, 5);
    EXPECT_TRUE(ui->levelSelect->gameObject->activeSelf());
    Robot::TapUI(ui->levelSelect->buttons[1]->gameObject, 2);  // level 2: passed
    EXPECT_EQ(OneStroke_GameManager::pLevel, 2);
    EXPECT_FALSE(ui->levelSelect->gameObject->activeSelf());
    EXPECT_EQ(ui->levelName->text, "Level 2");
    // Replaying an old level moves pLevel only; the highest level reached stays at 5.
    EXPECT_EQ(OneStroke_GameManager::LevelUnlock, 5);
}

TEST_F(OneStrokeScreens, AMissingLevelSaysSoAndOffersHomeAndTheLevelSelect) {
    OneStroke_GameManager::AllLevel = 3;
    assets_.Write("onestroke/lvl1.json", TestLevels::Text(E("A", "B")));
    // Well-formed JSON whose vertices are a number, so the level is refused on its content. The
    // scratch folder is searched first, so this text hides the shipped level 2.
    assets_.Write("onestroke/lvl2.json", "{\"vertices\": 7}");
    Open(2);
    ASSERT_TRUE(ui->levelMissing->IsShowing());
    EXPECT_FALSE(manager->levelMain);
    EXPECT_TRUE(manager->listBalls.empty());
    bool home = false;
    MenuPanel::openMenu = [&home] { home = true; };
    Frames(15);
    Robot::TapUI(ui->levelMissing->content->Find("Home")->gameObject, 12);
    EXPECT_TRUE(home);
    Robot::TapUI(ui->levelMissing->content->Find("Levels")->gameObject, 2);
    EXPECT_TRUE(ui->levelSelect->gameObject->activeSelf());
    // Picking a level that loads must also close the notice, not just fill the board.
    Robot::TapUI(ui->levelSelect->buttons[0]->gameObject, 2);
    EXPECT_TRUE(manager->levelMain);
    EXPECT_FALSE(ui->levelMissing->IsShowing());
    MenuPanel::openMenu = nullptr;
}

TEST_F(OneStrokeScreens, EveryScreensButtonsKeepTheHouseRules) {
    WriteLevel(5, E("A", "B"));
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2400}}) {
        World::Clear();
        // The size is set before Open, so the scene is built for it from the start.
        Screen::width = w;
        Screen::height = h;
        Open(5, 0);
        EXPECT_TRUE(Velmora::Testing::ButtonsKeepTheHouseRules()) << "game screen " << w << "x" << h;
        // The plus turns each lambda into a plain function pointer; lambdas have distinct types,
        // and the braced list needs a single one.
        for (auto* open : {+[](OneStroke_UIController* u) { u->OpenLevelSelect(); },
                           +[](OneStroke_UIController* u) { u->Tutorial(); },
                           +[](OneStroke_UIController* u) { u->ShowTutorialDir(); },
                           +[](OneStroke_UIController* u) { u->ShowWinPopup(); }}) {
            open(ui);
            Frames(40);
            EXPECT_TRUE(Velmora::Testing::ButtonsKeepTheHouseRules()) << w << "x" << h;
        }
    }
}

TEST_F(OneStrokeScreens, RobotWinsShippedLevelsPastTheRatePromptAndTheFirstOneWayLevel) {
    // Registered only when absent, since another test in the same process may have done it
    // already.
    if (!TemplateLibrary::Has(GM_Rate::kTemplatePath))
        TemplateLibrary::Register(GM_Rate::kTemplatePath,
                                  [](Transform* p) { return GM_Rate::BuildTemplate(p); });
    RegisterScenes();
    for (auto [first, last] : {std::pair{2, 4}, std::pair{119, 122}}) {
        // Set again for each range because the fixture's SetUp turns it on, which would keep the
        // prompt away.
        GM_Utils::SHOWRATEME = false;  // level 3 asks for a rating
        std::ostringstream out;
        RobotOptions o;
        o.firstLevel = first;
        o.lastLevel = last;
        EXPECT_EQ(Autoplay(o, out), 0) << out.str();
        // Levels 2 to 4 give 4 - 2 + 1 = 3, so the report must say "3/3 levels won, 3 in their
        // least"; levels 119 to 122 give 4/4.
        const std::string want = std::to_string(last - first + 1) + "/" + std::to_string(last - first + 1);
        EXPECT_NE(
            out.str().find(want + " levels won, " + std::to_string(last - first + 1) + " in their least"),
            std::string::npos)
            << out.str();
        EXPECT_NE(out.str().find("lifted once"), std::string::npos) << out.str();
    }
}

}  // namespace
}  // namespace Velmora::OneStroke::Testing
