// The robot player wins levels through the real scene and input, one line per level.
#include <sstream>

#include "hub/GM_Rate.h"
#include "hub/TemplateLibrary.h"
#include "tests/games/tumbleway/SceneFixture.h"

namespace Velmora::Tumbleway::Testing {
namespace {

using TumblewayRobot = SceneTest;

TEST_F(TumblewayRobot, PlaysTheTutorialAndTheFirstPuzzlesToTheirWins) {
    RobotOptions options;
    options.firstLevel = 1;
    options.lastLevel = 4;
    std::ostringstream out;
    EXPECT_EQ(Autoplay(options, out), 0) << out.str();
    for (int level = 1; level <= 4; ++level)
        EXPECT_NE(out.str().find("level " + std::to_string(level) + ": moves"), std::string::npos)
            << out.str();
    EXPECT_NE(out.str().find("tumbleway autoplay: 4/4 levels won"), std::string::npos) << out.str();
    EXPECT_EQ(PlayerPrefs::GetInt(TW_GameManager::kLevelKey), 4);
}

TEST_F(TumblewayRobot, PutsTheRatePromptAsideLikeAPlayerAndPlaysOn) {
    if (!TemplateLibrary::Has(GM_Rate::kTemplatePath))
        TemplateLibrary::Register(GM_Rate::kTemplatePath, GM_Rate::BuildTemplate);
    GM_Utils::SHOWRATEME = false;
    RobotOptions options;
    options.firstLevel = 3;
    options.lastLevel = 3;
    std::ostringstream out;
    EXPECT_EQ(Autoplay(options, out), 0) << out.str();
    EXPECT_NE(PlayerPrefs::GetInt(GM_Utils::RATE), 1);  // it did not rate the app for the player
}

}  // namespace
}  // namespace Velmora::Tumbleway::Testing
