// The game's own sounds: loaded from their resource paths, played only while sound effects are on.
#include "games/tumbleway/TW_SoundManager.h"
#include "platform/audio.h"
#include "tests/games/tumbleway/SceneFixture.h"

namespace Velmora::Tumbleway::Testing {
namespace {

class TumblewaySounds : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Registered before a test calls Start, so a launch sound is caught too. Events other than
        // these three are dropped, which makes Count a number of starts.
        Audio::SetObserver([this](const std::string& what, const std::string& clip) {
            if (what == "oneshot" || what == "loop" || what == "play") played.push_back(clip);
        });
    }
    void TearDown() override {
        // The observer captures this fixture, so it has to go before the fixture and its list are
        // destroyed.
        Audio::SetObserver({});
        // The flag outlives the fixture and the last pass of the sound effects test leaves it
        // false, which later tests would inherit.
        GM_Utils::sfx = true;
        SceneTest::TearDown();
    }
    int Count(const std::string& clip) const {
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }
    std::vector<std::string> played;
};

TEST_F(TumblewaySounds, EveryClipLoadsFromItsPath) {
    Start();
    TW_SoundManager* sounds = TW_SoundManager::Instance;
    ASSERT_NE(sounds, nullptr);
    const auto clips = TW_SoundManager::Clips();
    ASSERT_EQ(clips.size(), 8u);
    for (size_t i = 0; i < clips.size(); ++i) {
        const AudioClipPtr& clip = TW_SoundManager::Table().Clip(i);
        ASSERT_NE(clip, nullptr) << clips[i].path;
        EXPECT_EQ(clip->name, clips[i].path);
        EXPECT_GT(clip->length, 0.05f) << clips[i].path;
    }
}

TEST_F(TumblewaySounds, SlideLaunchRollAndBellPlayOnlyWithSoundEffectsOn) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        GM_Utils::sfx = on;
        // Emptied before Start, because the launch belongs to this pass; without it the silent
        // pass would still count the first pass's clips.
        played.clear();
        Start();  // level 1: the launch, then one guided slide wins
        DragCell(2, 1, {0, -0.8f});
        ASSERT_TRUE(Robot::WaitFor([] { return M().ui->win->Settled(); }, 10.f));
        // An exact count catches a clip started twice as well as one not started at all.
        int expected = on ? 1 : 0;
        EXPECT_EQ(Count("tumbleway/sound/ball_start"), expected);
        EXPECT_EQ(Count("tumbleway/sound/slide"), expected);
        EXPECT_EQ(Count("tumbleway/sound/ball"), expected);
        EXPECT_EQ(Count("tumbleway/sound/bell3"), expected);
        EXPECT_EQ(Count("tumbleway/sound/victory"), expected);  // no shared player in this scene
    }
}

}  // namespace
}  // namespace Velmora::Tumbleway::Testing
