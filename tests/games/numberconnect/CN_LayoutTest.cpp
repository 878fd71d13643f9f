// The house rules for controls on every screen of the game, at a 9:16 phone and a taller one: each
// button at least 120 x 120 canvas units, 60 clear of the edges, out of the banner's strip; and the
// largest grid stays clear of both button bars.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/games/numberconnect/CN_SceneFixture.h"
#include "tests/support/button_rules.h"

namespace Velmora::ChainsNumber::Testing {
namespace {

using Velmora::Testing::ButtonsKeepTheHouseRules;

TEST_F(CN_Scene, EveryScreensButtonsKeepTheHouseRulesAndTheGridClearsTheBars) {
    struct Shape {
        int w, h;
    };
    const Shape shapes[] = {{1080, 1920}, {390, 844}};
    const std::pair<const char*, std::function<void(CN_UIController*)>> views[] = {
        {"game", [](CN_UIController*) {}},
        {"level select", [](CN_UIController* u) { u->OnOpenLevelUI(); }},
        {"style picker", [](CN_UIController* u) { u->OnStoreClicked(); }},
        {"win", [](CN_UIController* u) { u->OnShowWinUI(); }},
        {"how to play", [](CN_UIController* u) { u->OnHelpClicked(); }},
    };
    for (const Shape& s : shapes)
        for (const auto& [name, open] : views) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(s.w) + "x" + std::to_string(s.h));
            Screen::width = s.w;
            Screen::height = s.h;
            Open(kLevelCount);  // the largest grid, 10 x 12
            open(ui);
            Frames(60);
            EXPECT_TRUE(ButtonsKeepTheHouseRules());
            if (std::string(name) == "game") {
                // Every cell lies between the lowest top button and the highest bottom button.
                float barTop = -1e9f, barBottom = 1e9f;
                for (UIImage* b : {ui->homeBtn, ui->levelBtn, ui->helpBtn, ui->storeBtn})
                    barTop =
                        std::max(barTop, Canvas::ScreenToCanvas(Robot::ScreenOfUI(b->transform())).y - 70);
                for (UIImage* b : {ui->replayBtn, ui->previousBtn, ui->hintBtn})
                    barBottom =
                        std::min(barBottom, Canvas::ScreenToCanvas(Robot::ScreenOfUI(b->transform())).y + 85);
                ASSERT_EQ(manager->LevelCurrent.row, 12);
                for (CN_Point* p : manager->listPoints) {
                    const Vec3 w = p->transform().position();
                    const float half = manager->sizeOfPoint / 200.f;
                    const float top = Canvas::ScreenToCanvas(Robot::ScreenOfWorld({w.x, w.y + half})).y;
                    const float low = Canvas::ScreenToCanvas(Robot::ScreenOfWorld({w.x, w.y - half})).y;
                    EXPECT_LT(top, barTop) << p->X << "," << p->Y;
                    EXPECT_GT(low, barBottom) << p->X << "," << p->Y;
                }
            }
            Reset();
            PlayerPrefs::Use(nullptr);
        }
}

}  // namespace
}  // namespace Velmora::ChainsNumber::Testing
