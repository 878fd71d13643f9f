// The robot player wins levels through the real scene and input, one line per level.
#include <sstream>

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
    EXPECT_NE(out.str().find("4 of 4 levels won"), std::string::npos) << out.str();
    EXPECT_EQ(PlayerPrefs::GetInt(TW_GameManager::kLevelKey), 4);
}

}  // namespace
}  // namespace Velmora::Tumbleway::Testing
