/*
 * Checks when coroutines started on a component run, wait and end, counted in engine frames. The
 * routines push numbers into a vector owned by the test, which steps the engine with Frames and
 * compares the vector after each stretch. Routines hold that vector by reference, so it has to
 * outlive them.
 */
#include <vector>

#include "tests/platform/engine_fixture.h"

using namespace Velmora;
using Velmora::Testing::EngineTest;

namespace {
struct Host : Component {};

Host* MakeHost() {
    return GameObject::Create("host")->AddComponent<Host>();
}

// Logs 1 before the timed wait, 2 after it and 3 one frame later, so the log tells how far the
// routine got.
Routine Steps(std::vector<int>& log, float seconds, bool realtime) {
    log.push_back(1);
    if (realtime)
        co_await WaitForSecondsRealtime{seconds};
    else
        co_await WaitForSeconds{seconds};
    log.push_back(2);
    co_await NextFrame{};
    log.push_back(3);
}

Routine Child(std::vector<int>& log) {
    log.push_back(10);
    co_await NextFrame{};
    log.push_back(11);
}
Routine Parent(std::vector<int>& log) {
    log.push_back(1);
    co_await Child(log);
    log.push_back(2);
}
}  // namespace

using Routines_ = EngineTest;

TEST_F(Routines_, RunAtOnceToTheFirstWaitThenResumeAfterIt) {
    std::vector<int> log;
    Host* h = MakeHost();
    h->StartCoroutine(Steps(log, 0.5f, false));
    EXPECT_EQ(log, (std::vector<int>{1}));
    Frames(29);  // 0.483 s
    EXPECT_EQ(log, (std::vector<int>{1}));
    // Frames last 1/60 s, so the 30th completes the 0.5 s wait.
    Frames(1);
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Routines::RunningCount(), 0);
}

TEST_F(Routines_, ScaledWaitsStopAtTimeScaleZeroWhileRealtimeWaitsGoOn) {
    std::vector<int> scaled, real;
    Host* h = MakeHost();
    Time::timeScale = 0;
    h->StartCoroutine(Steps(scaled, 0.1f, false));
    h->StartCoroutine(Steps(real, 0.1f, true));
    Frames(60);
    EXPECT_EQ(scaled, (std::vector<int>{1}));
    EXPECT_EQ(real, (std::vector<int>{1, 2, 3}));
    Time::timeScale = 1;
    // At 60 frames a second 0.1 s takes 6 frames and NextFrame one more, which leaves one to
    // spare.
    Frames(8);
    EXPECT_EQ(scaled, (std::vector<int>{1, 2, 3}));
}

TEST_F(Routines_, AwaitedRoutineRunsToItsEndFirst) {
    std::vector<int> log;
    MakeHost()->StartCoroutine(Parent(log));
    EXPECT_EQ(log, (std::vector<int>{1, 10}));
    // The child's end resumes the parent within the same frame, so 11 and 2 arrive together.
    Frames(1);
    EXPECT_EQ(log, (std::vector<int>{1, 10, 11, 2}));
}

TEST_F(Routines_, StopWithTheirComponent) {
    std::vector<int> disabled, destroyed;
    Host* a = MakeHost();
    Host* b = MakeHost();
    a->StartCoroutine(Steps(disabled, 0.1f, false));
    b->StartCoroutine(Steps(destroyed, 0.1f, false));
    a->gameObject->SetActive(false);
    GameObject::Destroy(b->gameObject);
    // Half a second is well past the 0.1 s wait, so a routine still alive would have logged 2.
    Frames(30);
    EXPECT_EQ(disabled, (std::vector<int>{1}));
    EXPECT_EQ(destroyed, (std::vector<int>{1}));
    EXPECT_EQ(Routines::RunningCount(), 0);
}

TEST_F(Routines_, WaitUntilChecksOncePerFrame) {
    bool flag = false;
    int after = 0;
    // The state comes in as reference parameters, which the coroutine frame keeps, whereas
    // captures would live in the lambda object.
    auto r = [](bool& f, int& n) -> Routine {
        co_await WaitUntil{[&f] { return f; }};
        ++n;
    };
    MakeHost()->StartCoroutine(r(flag, after));
    Frames(5);
    EXPECT_EQ(after, 0);
    flag = true;
    Frames(1);
    EXPECT_EQ(after, 1);
}
