/*
 * Drives the tween library with hand-fed time and compares the outcome with values worked out by
 * hand. A test makes tweens or sequences over local floats, passes a scaled and an unscaled step
 * to Tweens::Update, then reads the floats, the recorded events and the logged errors. No real
 * clock is involved, so results depend only on the steps passed in. The registry, the default ease
 * and the log sink are shared by the whole process, which is why the fixture resets them around
 * each test. The ease curves are plain functions of one number and are tested without it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/tween.h"

namespace Velmora {
namespace {

// Every test starts with an empty registry and the library's default ease, and sees the errors
// the library logs.
class TweenTest : public ::testing::Test {
  protected:
    // The sink goes in last, so anything logged while the registry is being emptied does not count
    // in 'errors'. Tests compare exact error counts and rely on starting from zero.
    void SetUp() override {
        Tweens::KillAll();
        Tweens::Update(0, 0);
        Tweens::SetDefaultEase(Ease::OutQuad);
        // The text is copied into a string because a string_view does not own its characters. Only
        // Error lines are kept, so warnings or information do not upset the counts.
        Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
    }
    // The sink captures this fixture and has to be gone before the fixture is destroyed. The
    // locals of the test body no longer exist here, while unfinished tweens may still refer to
    // them, so those tweens are killed instead of being left for the next test's updates.
    void TearDown() override {
        Log::SetSink({});
        Tweens::KillAll();
        Tweens::Update(0, 0);
    }

    // A linear tween of 'value' unless an ease is given.
    static TweenPtr Move(float& value, float end, float duration, Ease ease = Ease::Linear) {
        // Getter and setter hold a reference to the caller's float, not a copy. The float must
        // stay alive for as long as the tween can still be updated.
        TweenPtr tween =
            Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
        // Setting the ease here overrides the default OutQuad, so half the time gives half the
        // distance and expected values can be worked out by simple proportion.
        tween->SetEase(ease);
        return tween;
    }
    // Records "name@time" of sequence events against the test's own clock.
    std::function<void()> Mark(const std::string& name) {
        // The name is copied into the lambda because the callback outlives this call. Adding 0.5
        // before the cast rounds to the nearest hundredth of a second, so a clock of 1.25 is
        // written as "@125".
        return [this, name] {
            events.push_back(name + "@" + std::to_string(static_cast<int>(clock * 100 + 0.5)));
        };
    }
    // The clock moves before the update, so an event is stamped with the end of the step it fell
    // in: a callback placed at 0.25 s and reached by a step of 1.25 s reads "@125". Tests that
    // check stamps must use Step, since a direct Tweens::Update leaves the clock behind.
    void Step(float seconds) {
        clock += seconds;
        Tweens::Update(seconds, seconds);
    }

    std::vector<std::string> errors;
    std::vector<std::string> events;
    double clock = 0;
};

// ---------------------------------------------------------------------------------------------
// Timing

TEST_F(TweenTest, LinearTweenStartsAtNextUpdateReachesHalfAndCompletesAtItsDuration) {
    float value = 0;
    int completed = 0;
    TweenPtr tween = Move(value, 10, 1);
    tween->OnComplete([&] {
        EXPECT_EQ(value, 10) << "OnComplete runs after the final value is set";
        ++completed;
    });
    // Making the tween registers it but writes nothing; the first write comes with an update.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 1);

    Tweens::Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_TRUE(tween->IsPlaying());
    EXPECT_EQ(completed, 0);

    Tweens::Update(0.5f, 0.5f);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    // The local pointer still holds the finished tween, but the registry has let it go, so more
    // time must not run the callback again.
    Tweens::Update(1, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStartsNotWhenItIsMade) {
    float value = 0;
    // The returned pointer is dropped, so the registry alone has to keep the tween alive until it
    // ends.
    Move(value, 10, 1);
    value = 4;  // changed after the tween was made, before it played
    // Halfway from 4 to 10 is 7. Had the start been read at creation, the result would be 5.
    Tweens::Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(value, 7);
}

TEST_F(TweenTest, FrameStepsAndLargeStepsEndExactlyOnTheEndValue) {
    float a = 0.1f, b = 0.1f;
    int completedA = 0;
    Move(a, 0.7f, 1, Ease::OutBack)->OnComplete([&] { ++completedA; });
    Move(b, 0.7f, 1, Ease::InOutSine);
    // 1/60 has no exact float form, so sixty of them need not add up to exactly 1. The tween must
    // still be open after 59 frames and end on the 60th, not one frame late.
    for (int frame = 0; frame < 59; ++frame) Tweens::Update(1.f / 60, 1.f / 60);
    EXPECT_EQ(completedA, 0);
    Tweens::Update(1.f / 60, 1.f / 60);
    EXPECT_EQ(completedA, 1) << "60 frames of 1/60 s end a 1 s tween";
    // This is an exact comparison: a start plus a rounded difference could miss 0.7f by a bit, and
    // an ease that overshoots must not leave a trace either.
    EXPECT_EQ(a, 0.7f);

    float c = 0.3f;
    Move(c, -1.9f, 0.4f, Ease::OutElastic);
    // A step of 50 s on a 0.4 s tween must land on the end value, not run past it.
    Tweens::Update(50, 50);
    EXPECT_EQ(c, -1.9f);
}

TEST_F(TweenTest, DefaultEaseAppliesToNewTweensWithoutOne) {
    float value = 0;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1, 1);
    Tweens::Update(0.5f, 0.5f);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(value, 0.75f);  // OutQuad

    // The first tween is still running with OutQuad at this point; the new default is checked on
    // the tween made after it, where InQuad at half time gives 0.5 * 0.5 = 0.25.
    Tweens::SetDefaultEase(Ease::InQuad);
    float other = 0;
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1, 1);
    Tweens::Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(other, 0.25f);
}

TEST_F(TweenTest, OtherValueTypesBlendEveryComponent) {
    Vec2 position{0, 2};
    Tweens::To([&] { return position; }, [&](Vec2 v) { position = v; }, Vec2{4, -2}, 1)
        ->SetEase(Ease::Linear);
    Vec3 scale{1, 1, 1};
    Tweens::To([&] { return scale; }, [&](Vec3 v) { scale = v; }, Vec3{3, 0, 2}, 1)->SetEase(Ease::Linear);
    Color color{0, 0, 0, 1};
    Tweens::To([&] { return color; }, [&](Color v) { color = v; }, Color{1, 0.5f, 0.25f, 0}, 1)
        ->SetEase(Ease::Linear);
    // The components move in different directions on purpose: x goes 0 to 4 and is 2 halfway, y
    // goes 2 to -2 and is 0, alpha goes 1 to 0 and is 0.5. A component left out or mixed up with
    // its neighbour would show.
    Tweens::Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(position.x, 2);
    EXPECT_FLOAT_EQ(position.y, 0);
    EXPECT_FLOAT_EQ(scale.x, 2);
    EXPECT_FLOAT_EQ(scale.z, 1.5f);
    EXPECT_FLOAT_EQ(color.g, 0.25f);
    EXPECT_FLOAT_EQ(color.a, 0.5f);
    Tweens::Update(0.5f, 0.5f);
    EXPECT_EQ(position, (Vec2{4, -2}));
    EXPECT_EQ(scale, (Vec3{3, 0, 2}));
    EXPECT_EQ(color, (Color{1, 0.5f, 0.25f, 0}));
}

TEST_F(TweenTest, RelativeAndFromTweens) {
    float value = 5;
    // The end value counts as an offset from the start here: 5 + 2 = 7.
    Move(value, 2, 1)->SetRelative();
    Tweens::Update(1, 1);
    EXPECT_EQ(value, 7);

    float alpha = 1;
    // From swaps the ends, so the tween runs from 0.25 back to the 1 that alpha held before.
    // Halfway that is 0.25 + 0.75 / 2 = 0.625.
    Move(alpha, 0.25f, 1)->From();
    EXPECT_EQ(alpha, 0.25f) << "From writes its start value at once";
    Tweens::Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(alpha, 0.625f);
    Tweens::Update(0.5f, 0.5f);
    EXPECT_EQ(alpha, 1);

    float y = 10;
    Move(y, -3, 1)->From().SetRelative();  // from 10 - 3, back to 10
    EXPECT_EQ(y, 7);
    Tweens::Update(1, 1);
    EXPECT_EQ(y, 10);
}

// ---------------------------------------------------------------------------------------------
// Eases

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneAndHasItsName) {
    // The loop relies on the enumerators running from 0 without gaps and on InOutBounce being the
    // last; an ease added after it would not be covered until this bound is moved.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(ease)));
        EXPECT_EQ(EaseValue(ease, 0), 0);
        EXPECT_EQ(EaseValue(ease, 1), 1);
        EXPECT_EQ(EaseValue(ease, -0.5f), 0) << "clamped below";
        EXPECT_EQ(EaseValue(ease, 2), 1) << "clamped above";
        EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
    }
    // Lookup by name ignores case, but a near miss or an empty name gives nullopt instead of some
    // default curve.
    EXPECT_EQ(EaseFromName("outbounce"), Ease::OutBounce);
    EXPECT_EQ(EaseFromName("OutBouncy"), std::nullopt);
    EXPECT_EQ(EaseFromName(""), std::nullopt);
    // NaN compares false with any number, so clamping by comparison alone can let it through; it
    // has to come out as the start of the curve.
    EXPECT_EQ(EaseValue(Ease::OutQuad, std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(EaseTest, KnownPointsOfTheCurves) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Expected values follow from the usual formulas. InOutCubic at 0.75 is 1 - 4 * 0.25^3 =
    // 0.9375, OutCirc at 0.4 is sqrt(1 - 0.6^2) = 0.8, and InBounce at 0.5 mirrors OutBounce: 1 -
    // 0.765625 = 0.234375. OutBounce at 1 / 2.75 is the first touch of the end value, and
    // OutElastic at 0.075 is a point where its sine is zero, leaving exactly 1.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},  {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},      {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},        {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},      {Ease::OutBounce, 1 / 2.75f, 1},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},    {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::OutElastic, 0.075f, 1},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
    }
}

TEST(EaseTest, BackAndElasticLeaveTheRangeOnTheWay) {
    // Each search starts at the opposite end of the 0 to 1 range, so the result comes from a
    // sample. The loop leaves out t = 0 and t = 1, where the curves are fixed anyway.
    float lowestInBack = 1, highestOutBack = 0, highestOutElastic = 0, lowestInElastic = 1;
    for (int i = 1; i < 100; ++i) {
        const float t = i / 100.f;
        lowestInBack = std::min(lowestInBack, EaseValue(Ease::InBack, t));
        highestOutBack = std::max(highestOutBack, EaseValue(Ease::OutBack, t));
        highestOutElastic = std::max(highestOutElastic, EaseValue(Ease::OutElastic, t));
        lowestInElastic = std::min(lowestInElastic, EaseValue(Ease::InElastic, t));
    }
    EXPECT_NEAR(lowestInBack, -0.1f, 0.005f);  // the 1.70158 overshoot dips 10 % below the start
    EXPECT_NEAR(highestOutBack, 1.1f, 0.005f);
    EXPECT_GT(highestOutElastic, 1.3f);
    EXPECT_LT(lowestInElastic, -0.3f);
}

// ---------------------------------------------------------------------------------------------
// Delay and loops

TEST_F(TweenTest, DelayHoldsTheStartAndCarriesTheRestOfTheStep) {
    float value = 0;
    TweenPtr tween = Move(value, 10, 1);
    tween->SetDelay(1);
    Tweens::Update(0.5f, 0.5f);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(tween->Elapsed(), 0);
    value = 2;  // the start value is read after the delay
    // The two steps add up to 1.25 s. The delay uses 1 s of that and the remaining 0.25 s is
    // played in the same update, giving 2 + 8 * 0.25 = 4.
    Tweens::Update(0.75f, 0.75f);
    EXPECT_FLOAT_EQ(value, 4);  // 0.25 s into 2 -> 10
    EXPECT_FLOAT_EQ(tween->Elapsed(), 0.25f);
    EXPECT_FLOAT_EQ(tween->Duration(), 1) << "the delay is not part of the duration";
}

TEST_F(TweenTest, TimerRunsItsActionOnceAfterItsSeconds) {
    int fired = 0;
    Tweens::Delay(0.75f, [&] { ++fired; });
    Tweens::Update(0.5f, 0.5f);
    EXPECT_EQ(fired, 0);
    // This step passes the 0.75 s mark without landing on it; the timer fires in the update that
    // crosses its time.
    Tweens::Update(0.5f, 0.5f);
    EXPECT_EQ(fired, 1);
    Tweens::Update(5, 5);
    EXPECT_EQ(fired, 1);
}

// One row of the loop test: 'at1_25' is the value after 1.25 s of 1 s loops from 0 to 10, and
// 'final' is the value once all loops are over.
struct LoopCase {
    LoopType type;
    int loops;
    float at1_25, final;
};
class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, LoopsByStepsAndByOneLargeStep) {
    const LoopCase c = GetParam();
    float stepped = 0, jumped = 0;
    int completions = 0;
    Move(stepped, 10, 1)->SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    // One whole loop and a quarter of the next have passed. Restart begins again and reaches 2.5,
    // Yoyo is on its way back at 10 - 2.5 = 7.5, and Incremental goes on from 10 to 12.5.
    Tweens::Update(1.25f, 1.25f);
    EXPECT_FLOAT_EQ(stepped, c.at1_25) << "the time past the end of a loop goes into the next";
    // Twenty quarter steps add 5 s, well past the longest case of 3 s, so the count below also
    // shows that completion is not repeated afterwards.
    for (int i = 0; i < 20; ++i) Tweens::Update(0.25f, 0.25f);
    EXPECT_EQ(stepped, c.final);
    EXPECT_EQ(completions, 1);

    Move(jumped, 10, 1)->SetLoops(c.loops, c.type);
    // A single step over all the loops must end on the same value as many small ones.
    Tweens::Update(100, 100);
    EXPECT_EQ(jumped, c.final);
}

// Yoyo appears with an even and an odd count because the count decides where it ends: two loops
// come back to 0, three stop at 10. Incremental adds 10 a loop and ends at 30.
INSTANTIATE_TEST_SUITE_P(LoopTypes, TweenLoopTest,
                         ::testing::Values(LoopCase{LoopType::Restart, 3, 2.5f, 10},
                                           LoopCase{LoopType::Yoyo, 2, 7.5f, 0},
                                           LoopCase{LoopType::Yoyo, 3, 7.5f, 10},
                                           LoopCase{LoopType::Incremental, 3, 12.5f, 30}));

TEST_F(TweenTest, EndlessLoopsNeverCompleteUntilAskedToEndTheirLoop) {
    float value = 0;
    int completed = 0;
    TweenPtr pulse = Move(value, 1, 0.5f);
    pulse->SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    // A loop count of -1 means no end, so the total duration is reported as infinity. Code that
    // adds up or divides by durations has to expect that.
    EXPECT_TRUE(std::isinf(pulse->Duration()));
    for (int i = 0; i < 1000; ++i) Tweens::Update(0.1f, 0.1f);
    Tweens::Update(12345.25f, 12345.25f);  // one huge frame costs no more than a few loops
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(pulse->IsPlaying());
    EXPECT_GE(value, 0);
    EXPECT_LE(value, 1);
    // An endless tween has no last loop, so Complete settles on the end of the loop in progress.
    // Whether that is 0 or 1 depends on the direction of that loop, hence the either-or check.
    pulse->Complete();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(value == 0 || value == 1) << "the end of the current loop: " << value;
}

// ---------------------------------------------------------------------------------------------
// Sequences

TEST_F(TweenTest, SequencePlacesAppendJoinInsertIntervalAndCallbacksOnOneTimeline) {
    float x = 0, y = 0;
    SequencePtr sequence = Tweens::NewSequence();
    // A runs from 0 to 1 s, B from 1 to 2 s, C from 1 to 1.5 s beside B, and the interval moves
    // "end" to 2.5 s. OnComplete returns a reference while Append takes a shared pointer, which is
    // why the chain ends in shared_from_this.
    sequence->Append(Move(x, 1, 1)->OnComplete(Mark("A")).shared_from_this())
        .AppendCallback(Mark("cb"))
        .Append(Move(x, 2, 1)->OnComplete(Mark("B")).shared_from_this())
        .Join(Move(y, 5, 0.5f)->OnComplete(Mark("C")).shared_from_this())
        .InsertCallback(0.25f, Mark("insert"))
        .AppendInterval(0.5f)
        .AppendCallback(Mark("end"));
    sequence->OnComplete(Mark("done"));
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.5f);
    EXPECT_EQ(Tweens::ActiveCount(), 1) << "nested tweens are not played on their own";

    // The step ends 0.25 s into B and C: x is 1 + 0.25 of the way to 2, and y is half of 5 because
    // C lasts only 0.5 s.
    Step(1.25f);
    EXPECT_FLOAT_EQ(x, 1.25f) << "B read its start value when the sequence reached it";
    EXPECT_FLOAT_EQ(y, 2.5f) << "C joined B";
    for (int i = 0; i < 10; ++i) Step(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"insert@125", "A@125", "cb@125", "C@150", "B@200", "end@250",
                                                "done@250"}));
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 5);
}

TEST_F(TweenTest, OneLargeStepFiresEverythingOnceInTimelineOrder) {
    float x = 0;
    float seenByB = -1;
    SequencePtr sequence = Tweens::NewSequence();
    // The callbacks are added out of time order, "early" after B although it belongs to 0.25 s, so
    // firing in the order of adding would fail. B's getter also stores what it returns, which
    // shows the start value B was given.
    sequence->Append(Move(x, 1, 1)->OnComplete(Mark("A")).shared_from_this())
        .AppendCallback(Mark("cb1"))
        .Append(Tweens::To([&] { return seenByB = x; }, [&](float v) { x = v; }, 3, 1)
                    ->OnComplete(Mark("B"))
                    .shared_from_this())
        .InsertCallback(0.25f, Mark("early"))
        .InsertCallback(1.5f, Mark("middle"))
        .AppendCallback(Mark("cb2"));
    sequence->OnComplete(Mark("done"));
    // All stamps read 1000 because the clock has already moved by the whole step; what counts
    // below is the order of the entries.
    Step(10);
    EXPECT_EQ(events, (std::vector<std::string>{"early@1000", "A@1000", "cb1@1000", "middle@1000", "B@1000",
                                                "cb2@1000", "done@1000"}));
    EXPECT_EQ(seenByB, 1) << "B starts from where A ended";
    EXPECT_EQ(x, 3);
}

TEST_F(TweenTest, PrependAndPrependIntervalMoveTheTimelineLater) {
    float a = 0, b = 0;
    bool aStarted = false;
    SequencePtr sequence = Tweens::NewSequence();
    sequence
        ->Append(Tweens::To(
                     [&] {
                         aStarted = true;
                         return a;
                     },
                     [&](float v) { a = v; }, 1, 1)
                     ->SetEase(Ease::Linear)
                     .shared_from_this())
        .Prepend(Move(b, 1, 0.5f))
        .PrependInterval(0.25f);
    // Each prepend pushes what is already there to a later time: the interval fills 0 to 0.25 s, b
    // runs from 0.25 to 0.75 s, and a from 0.75 to 1.75 s.
    EXPECT_FLOAT_EQ(sequence->Duration(), 1.75f);
    Tweens::Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    // At 0.5 s the getter of a must not have been called, since its start value is due only at
    // 0.75 s.
    EXPECT_FALSE(aStarted);
    Tweens::Update(0.75f, 0.75f);
    EXPECT_EQ(b, 1);
    EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(TweenTest, NestedDelayMovesTheTweenLaterInItsSequence) {
    float x = 0;
    SequencePtr sequence = Tweens::NewSequence();
    sequence->Append(Move(x, 1, 1)->SetDelay(0.5f).shared_from_this()).AppendCallback(Mark("end"));
    // In a sequence the delay takes up room on the timeline, so it counts in the sequence's
    // duration although it is left out of a tween's own: 0.5 + 1 = 1.5.
    EXPECT_FLOAT_EQ(sequence->Duration(), 1.5f);
    Step(0.5f);
    EXPECT_EQ(x, 0);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Step(0.5f);
    EXPECT_EQ(events, std::vector<std::string>{"end@150"});
}

TEST_F(TweenTest, SequenceLoopsFireCallbacksOncePerLoopEvenInOneStep) {
    float x = 0;
    SequencePtr restart = Tweens::NewSequence();
    restart->InsertCallback(0, Mark("s")).Append(Move(x, 1, 1)).AppendCallback(Mark("e"));
    restart->SetLoops(3).OnComplete(Mark("done"));
    // The step covers all three loops. The callbacks at the very start and very end must fire in
    // each of them, and the sequence's own OnComplete only after the last.
    Step(10);
    EXPECT_EQ(events, (std::vector<std::string>{"s@1000", "e@1000", "s@1000", "e@1000", "s@1000", "e@1000",
                                                "done@1000"}));
    EXPECT_EQ(x, 1);

    events.clear();
    float y = 0;
    SequencePtr yoyo = Tweens::NewSequence();
    yoyo->InsertCallback(0, Mark("s")).Append(Move(y, 1, 1)).AppendCallback(Mark("e"));
    yoyo->SetLoops(2, LoopType::Yoyo).OnComplete(Mark("done"));
    // The clock stands at 10 s from the first part, so this step is stamped 1150. The end callback
    // fires once as the first loop arrives at 1 s and not again at the turn; the start callback
    // fires a second time when backward play reaches 0.
    Step(1.5f);
    EXPECT_FLOAT_EQ(y, 0.5f) << "the second loop plays backwards";
    Step(0.5f);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"s@1150", "e@1150", "s@1200", "done@1200"}));
}

TEST_F(TweenTest, RestartingSequenceRewindsItsTweensToTheirStartValues) {
    float x = 0;
    SequencePtr sequence = Tweens::NewSequence();
    sequence->Append(Move(x, 1, 1)).Append(Move(x, 3, 1));
    sequence->SetLoops(2);
    // The first loop leaves x at 3 after 2 s. The second must put back the recorded start of 0
    // before it plays; reading the start afresh would begin at 3. One second later the second
    // tween is halfway from 1 to 3, at 2.
    Tweens::Update(2.5f, 2.5f);
    EXPECT_FLOAT_EQ(x, 0.5f) << "the second loop replays the first tween from 0";
    Tweens::Update(1, 1);
    EXPECT_FLOAT_EQ(x, 2);
    Tweens::Update(1, 1);
    EXPECT_EQ(x, 3);
}

TEST_F(TweenTest, SequencesNestInSequences) {
    float x = 0;
    SequencePtr inner = Tweens::NewSequence();
    inner->Append(Move(x, 1, 1)).AppendCallback(Mark("inner"));
    SequencePtr outer = Tweens::NewSequence();
    // The inner sequence takes its place like a tween, from 0.5 to 1.5 s, and stops counting as
    // active on its own. After 1 s it is therefore 0.5 s into its own timeline.
    outer->AppendInterval(0.5f).Append(inner).AppendCallback(Mark("outer"));
    EXPECT_FLOAT_EQ(outer->Duration(), 1.5f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    Step(1);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Step(1);
    EXPECT_EQ(events, (std::vector<std::string>{"inner@200", "outer@200"}));
}

// ---------------------------------------------------------------------------------------------
// Time scale, control and killing

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
    float scaled = 0, unscaled = 0;
    int timerFired = 0;
    Move(scaled, 1, 1);
    Move(unscaled, 1, 1)->SetUpdate(true);
    Tweens::Delay(0.75f, [&] { ++timerFired; })->SetUpdate(true);
    // The first argument is scaled time and the second real time; SetUpdate(true) makes a tween or
    // a timer follow the second.
    Tweens::Update(0, 0.5f);  // timeScale 0
    EXPECT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    Tweens::Update(0, 0.5f);
    EXPECT_EQ(timerFired, 1);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(scaled, 0);
}

TEST_F(TweenTest, PauseRestartAndComplete) {
    float value = 0;
    int completed = 0;
    TweenPtr tween = Move(value, 10, 1);
    tween->OnComplete([&] { ++completed; });
    Tweens::Update(0.5f, 0.5f);
    tween->Pause();
    // Time passed while paused is lost, not saved up: after Play the tween goes on from 0.5 s and
    // reaches 7.5, not 10.
    Tweens::Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_FALSE(tween->IsPlaying());
    tween->Play();
    Tweens::Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    tween->Restart();
    EXPECT_EQ(value, 0) << "back to the start value at once";
    Tweens::Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    tween->Complete();
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, RestartFromOnCompleteKeepsTheTweenGoing) {
    float value = 0;
    int rounds = 0;
    TweenPtr tween = Move(value, 1, 1);
    // The callback refers to the local pointer instead of copying it. A copy stored inside the
    // tween would make the tween own itself and keep it from being freed.
    tween->OnComplete([&] {
        if (++rounds < 3) tween->Restart();
    });
    // Rounds end at 1, 2 and 3 s. The loop runs 5 s, so a restart that wrongly went on would show
    // up as more than three.
    for (int i = 0; i < 10; ++i) Tweens::Update(0.5f, 0.5f);
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(tween->IsActive());
}

// The parameter is the 'complete' flag given to Kill: false leaves values where they are, true
// moves them to their ends first.
class TweenKillTest : public TweenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TweenKillTest, KillByTargetStopsOnlyThatTargetsTweens) {
    const bool complete = GetParam();
    int target = 0, other = 0;
    float a = 0, b = 0, c = 0;
    int completedA = 0, killedA = 0;
    Move(a, 1, 1)->SetTarget(&target).OnComplete([&] { ++completedA; }).OnKill([&] { ++killedA; });
    SequencePtr sequence = Tweens::NewSequence();
    sequence->Append(Move(b, 1, 1));
    sequence->SetTarget(&target);
    Move(c, 1, 1)->SetTarget(&other);
    Tweens::Update(0.5f, 0.5f);
    EXPECT_TRUE(Tweens::IsTweening(&target));

    // The two are tween a and the sequence. Tween b has no target of its own and is reached
    // through its sequence, so it is not counted separately.
    EXPECT_EQ(Tweens::Kill(&target, complete), 2);
    EXPECT_FALSE(Tweens::IsTweening(&target));
    EXPECT_TRUE(Tweens::IsTweening(&other));
    // OnKill runs in both cases, OnComplete only when the kill also completes.
    EXPECT_EQ(killedA, 1);
    EXPECT_EQ(completedA, complete ? 1 : 0);
    EXPECT_FLOAT_EQ(a, complete ? 1 : 0.5f);
    EXPECT_FLOAT_EQ(b, complete ? 1 : 0.5f);
    Tweens::Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(a, complete ? 1 : 0.5f) << "a killed tween never moves again";
    EXPECT_FLOAT_EQ(c, 0.75f);
    EXPECT_EQ(Tweens::Kill(&target, complete), 0);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutComplete, TweenKillTest, ::testing::Bool());

TEST_F(TweenTest, KillingAndCreatingInsideOnCompleteIsSafe) {
    int target = 0;
    float first = 0, later = 0, made = 0;
    int completedSelf = 0, killedSelf = 0;
    TweenPtr self = Move(first, 1, 0.5f);
    // 'self' was made before 'later', and the test depends on it being updated first, so the kill
    // takes effect while 'later' is still waiting in the same pass over the registry.
    self->OnComplete([&] {
        ++completedSelf;
        Tweens::Kill(&target);  // a tween further on in this frame's update
        self->Kill();           // itself, while completing
        Move(made, 1, 1);       // a new one: starts next frame
    });
    self->OnKill([&] { ++killedSelf; });
    Move(later, 1, 1)->SetTarget(&target);
    Tweens::Update(0.5f, 0.5f);
    EXPECT_EQ(completedSelf, 1);
    // The tween is killed while it is already finishing, and these two ways of ending must
    // together report just one kill.
    EXPECT_EQ(killedSelf, 1);
    EXPECT_EQ(later, 0) << "killed before its turn in the same frame";
    EXPECT_EQ(made, 0);
    Tweens::Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(made, 0.5f);
    EXPECT_EQ(later, 0);
}

TEST_F(TweenTest, KillAllFromANestedCallbackStopsTheSequenceAtOnce) {
    float x = 0;
    SequencePtr sequence = Tweens::NewSequence();
    sequence->Append(Move(x, 1, 1)->OnComplete([] { Tweens::KillAll(); }).shared_from_this())
        .AppendCallback(Mark("never"))
        .Append(Move(x, 5, 1));
    // Ten seconds would cover the whole timeline. The kill at 1 s has to break off the sequence in
    // the middle of its update, or the callback would run and x would go on to 5.
    Tweens::Update(10, 10);
    EXPECT_EQ(x, 1);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(TweenTest, ExpiredLinkStopsTheTweenBeforeItTouchesTheObject) {
    auto alive = std::make_shared<int>(0);
    int writes = 0, callbacks = 0;
    TweenPtr tween = Tweens::To([] { return 0.f; }, [&](float) { ++writes; }, 1, 1);
    // The link must not share ownership: if the tween kept the object alive, the reset below would
    // not expire it.
    tween->SetLink(alive).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    Tweens::Update(0.25f, 0.25f);
    EXPECT_EQ(writes, 1);
    alive.reset();
    Tweens::Update(0.25f, 0.25f);
    // Neither asking for completion nor a completing kill may write a final value or run a
    // callback once the linked object is gone.
    tween->Complete();
    tween->Kill(true);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(tween->IsActive());

    // Inside a sequence only the linked tween stops; the rest plays on.
    auto owner = std::make_shared<int>(0);
    int linkedWrites = 0;
    float other = 0;
    SequencePtr sequence = Tweens::NewSequence();
    sequence
        ->Append(Tweens::To([] { return 0.f; }, [&](float) { ++linkedWrites; }, 1, 1)
                     ->SetLink(owner)
                     .shared_from_this())
        .Join(Move(other, 1, 1));
    // The owner goes before the first update, so the linked tween must not write even once.
    owner.reset();
    Tweens::Update(1, 1);
    EXPECT_EQ(linkedWrites, 0);
    EXPECT_EQ(other, 1);
}

// ---------------------------------------------------------------------------------------------
// Bad input: a clear error, never a crash

TEST_F(TweenTest, BadInputIsLoggedAndHarmless) {
    float value = 0;
    // The error counts in this test are running totals, so each check builds on the ones before. A
    // refused tween still comes back as a usable, inactive object, not as null.
    TweenPtr noSetter = Tweens::To([&] { return value; }, nullptr, 1, 1);
    EXPECT_FALSE(noSetter->IsActive());
    EXPECT_EQ(errors.size(), 1u);

    TweenPtr negative = Move(value, 3, -1);  // treated as no time at all
    EXPECT_EQ(errors.size(), 2u);
    // A tween without duration ends at the next update, even if that update passes no time.
    Tweens::Update(0, 0);
    EXPECT_EQ(value, 3);

    // Each argument is checked and reported on its own, NaN for the scaled step and a negative
    // value for the real one, hence two errors.
    Tweens::Update(std::numeric_limits<float>::quiet_NaN(), -1);
    EXPECT_EQ(errors.size(), 4u);

    float x = 0;
    TweenPtr tween = Move(x, 1, 1);
    SequencePtr sequence = Tweens::NewSequence();
    // The first Append is accepted and the next three are refused with one error each, taking the
    // total from 4 to 7. A refusal still returns the sequence, so the chain goes on.
    sequence->Append(tween).Append(tween).Append(nullptr).Append(sequence);
    EXPECT_EQ(errors.size(), 7u) << "twice, none and itself";
    SequencePtr outer = Tweens::NewSequence();
    outer->Append(sequence);
    // 'sequence' already lies inside 'outer', so taking 'outer' in as well would make each contain
    // the other and updating would not end.
    sequence->Append(outer);
    EXPECT_EQ(errors.size(), 8u) << "a cycle";
    Tweens::Update(0.5f, 0.5f);
    float refused = 0;
    outer->Append(Move(refused, 2, 1)).InsertCallback(0, [] {});
    EXPECT_EQ(errors.size(), 10u) << "a sequence cannot change once it plays";
    sequence->From();
    EXPECT_EQ(errors.size(), 11u);

    Tweens::Update(10, 10);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(refused, 2) << "a tween the sequence refused plays on its own";
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace Velmora
