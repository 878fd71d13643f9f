// The robot player's gestures under the game's drag rule, and a whole run through the scene.
#include <cmath>
#include <sstream>

#include "games/unblock/module.h"
#include "hub/GM_Rate.h"
#include "hub/TemplateLibrary.h"
#include "tests/games/unblock/SceneFixture.h"

namespace Velmora::Unblock::Testing {
namespace {

TEST(UnblockRobotDrag, EveryLengthIsReadAsExactlyItsCells) {
    for (float unit : {1.8f, 1.0f, 2.5f}) {
        for (int cells = -5; cells <= 5; ++cells) {
            const float length = DragLengthForCells(cells, unit);
            // The game's reading: truncated half cells.
            EXPECT_EQ(static_cast<int>(std::trunc(length / (unit * 0.5f))), cells) << unit << " " << cells;
            // Away from both ends of the band, so a pixel of rounding cannot change it.
            const float inBand = std::fabs(length) / (unit * 0.5f) - std::abs(cells);
            EXPECT_GT(inBand, 0.25f);
            EXPECT_LT(inBand, 0.75f);
        }
    }
}

using UnblockRobot = SceneTest;

TEST_F(UnblockRobot, WinsTheTutorialsAndTheRatePromptLevelThroughThePointer) {
    if (!TemplateLibrary::Has(GM_Rate::kTemplatePath))
        TemplateLibrary::Register(GM_Rate::kTemplatePath,
                                  [](Transform* parent) { return GM_Rate::BuildTemplate(parent); });
    GM_Utils::SHOWRATEME = false;
    RobotOptions options;
    options.firstLevel = 1;
    options.lastLevel = 4;
    std::ostringstream out;
    EXPECT_EQ(Module().autoplay(options, out), 0) << out.str();
    const std::string log = out.str();
    EXPECT_NE(log.find("level 1: moves 5 (least 5) won"), std::string::npos) << log;
    // Level 2's script takes one move more than its minimum; only its car can be picked.
    EXPECT_NE(log.find("level 2: moves 16 (least 16) won (min 15, tutorial script 16)"), std::string::npos)
        << log;
    EXPECT_NE(log.find("level 3: moves 16 (least 16) won"), std::string::npos) << log;
    EXPECT_NE(log.find("unblock autoplay: 4/4 levels won, 4 in their least moves"), std::string::npos) << log;
    Engine::drawEnabled = true;
}

}  // namespace
}  // namespace Velmora::Unblock::Testing
