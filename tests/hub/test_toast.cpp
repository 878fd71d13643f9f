// The toast's timing: shown at the next frame, hidden after its duration of frame time, restarted
// by a new message.
#include "platform/robot.h"
#include "tests/hub/hub_fixture.h"

using namespace Velmora;
using HubTesting::HubTest;

namespace {
// Checks when a toast appears and goes, counted in frames. The fixture makes a toast on a fresh
// canvas, runs one frame and then records each isToastUp change in upEvents. Show leaves the
// change to the next frame, so the tests step frames and compare the whole event list, which also
// reveals an extra up or down.
struct ToastTiming : HubTest {
    Toast* toast = nullptr;
    std::vector<bool> upEvents;
    void SetUp() override {
        HubTest::SetUp();
        toast = Toast::Create(&Canvas::Create("Canvas")->transform());
        Frames(1);
        // Record the animator's parameter changes on top of the strip's own motion.
        auto* anim = toast->anim;
        anim->BindBool("isToastUp", [this](bool up) { upEvents.push_back(up); });
    }
    // Rounds to the nearest frame at 60 a second: 0.95 s runs 57 frames.
    void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }
};
}  // namespace

TEST_F(ToastTiming, ShowsAtTheNextFrameAndHidesAfterOneSecond) {
    ASSERT_EQ(Toast::Instance, toast);
    Toast::Show("ADS is not available");
    EXPECT_TRUE(upEvents.empty());
    Frames(1);
    EXPECT_EQ(upEvents, std::vector<bool>{true});
    EXPECT_EQ(toast->toastText->text, "ADS is not available");
    // Together with the frame above this makes 55 of the 60 frames, so the toast is still up; nine
    // more make 64 and it is gone.
    Seconds(0.9f);
    EXPECT_TRUE(toast->_isToasting);
    Seconds(0.15f);
    EXPECT_FALSE(toast->_isToasting);
    EXPECT_EQ(upEvents, (std::vector<bool>{true, false}));
}

TEST_F(ToastTiming, ASecondMessageWhileShowingReplacesTheTextAndRestartsTheCount) {
    Toast::Show("first");
    Seconds(0.5f);
    Toast::Show("second");
    Seconds(0.95f);  // 1.45 s after the first call: the first would be gone by now
    EXPECT_TRUE(toast->_isToasting);
    EXPECT_EQ(toast->toastText->text, "second");
    EXPECT_EQ(upEvents, std::vector<bool>{true}) << "the strip stays up between the two";
    // 63 frames after the second message, just past its own second.
    Seconds(0.1f);
    EXPECT_FALSE(toast->_isToasting);
    EXPECT_EQ(upEvents, (std::vector<bool>{true, false}));
}

TEST_F(ToastTiming, GivenDurationsAndTheGreetingOverload) {
    Toast::Show("long one", 2.5f, Toast::ToastColor::Red);
    // 144 of the 150 frames that 2.5 s takes; the next nine go past the end.
    Seconds(2.4f);
    EXPECT_TRUE(toast->_isToasting);
    Seconds(0.15f);
    EXPECT_FALSE(toast->_isToasting);
    Toast::Show();
    Frames(1);
    EXPECT_EQ(toast->toastText->text, "Hello ;)");
    EXPECT_EQ(toast->toastColorImage->color.r, toast->co[0].r);
}

TEST_F(ToastTiming, ASceneWithoutAToastStillShowsTheStripMovingInAndOut) {
    GameObject::Destroy(toast->gameObject);
    Frames(1);
    EXPECT_EQ(Toast::Instance, nullptr);
    Toast::Show("hello");
    ASSERT_NE(Toast::Instance, nullptr);
    // The fixture's pointer still refers to the destroyed toast, so it must be replaced before
    // use.
    toast = Toast::Instance;
    // With no toast in the scene, Show makes one under a canvas and sets its text within the call,
    // but the strip itself waits for a frame.
    EXPECT_EQ(toast->toastText->text, "hello");
    EXPECT_NE(toast->gameObject->GetComponentInParent<Canvas>(), nullptr);
    GameObject* strip = toast->transform().Find("Strip")->gameObject;
    EXPECT_FALSE(strip->activeSelf());
    Seconds(0.5f);
    EXPECT_TRUE(strip->activeSelf());
    EXPECT_NEAR(strip->GetComponent<CanvasGroup>()->alpha, 1.0f, 1e-3);
    Seconds(1.0f);
    EXPECT_FALSE(strip->activeSelf());
}
