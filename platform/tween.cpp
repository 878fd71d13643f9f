/*
 * Moves values over time along easing curves, runs timers, and plays sequences that place other
 * tweens on a timeline. Once per frame Tweens::Update walks one shared registry and calls Advance
 * on the playing tweens that no sequence owns; Advance uses up the delay, starts the tween, moves
 * its play head with PlayForward and finishes it at the end. PlayForward hands every stretch to
 * MoveWithinLoop, where a value tween calls its setter and a sequence drives its children through
 * DriveChild. User callbacks may kill or restart a tween in the middle of this, so the code notes
 * generation_ before such calls and stops when it has changed. Killed and nested entries stay in
 * the registry until no walk is running.
 */
#include "platform/tween.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "platform/log.h"

namespace Velmora {
namespace {

// Frame times are floats: a tween of 1 s fed 60 steps of 1/60 s must end on the 60th step, not
// on a 61st of a few nanoseconds.
constexpr double kSnapSeconds = 1e-6;
// A sequence shows every loop it passes (its callbacks fire once per loop), so a huge step over a
// tiny endless sequence is cut off here rather than stalling the frame.
constexpr int kMaxLoopPassesPerStep = 10000;

// Entries leave the list only through Tweens::Compact, so an index into it stays valid as long as
// a Busy guard is alive.
struct Registry {
    std::vector<TweenPtr> active;  // tweens not nested, in the order they were made
    // Number of Busy guards alive. It is a count because a callback run by Update may call
    // Tweens::Kill, which takes a guard of its own.
    int busy = 0;
    bool dirty = false;  // some entry was killed or nested since the last compaction
    bool updating = false;
    Ease defaultEase = Ease::OutQuad;
};

Registry& Reg() {
    // Never destroyed: callbacks of tweens may still kill tweens while statics are torn down.
    static Registry& registry = *new Registry;
    return registry;
}

// Blends that give exactly 'a' at 0 and exactly 'b' at 1, so a tween ends on its end value.
float Mix(float a, float b, float s) {
    // The share is not clamped, and values past 1 carry on along the same line: from 0 to 10, a
    // share of 1.5 gives 15. Incremental loops and easings that overshoot depend on that.
    return a * (1 - s) + b * s;
}
Vec2 Mix(Vec2 a, Vec2 b, float s) {
    return {Mix(a.x, b.x, s), Mix(a.y, b.y, s)};
}
Vec3 Mix(Vec3 a, Vec3 b, float s) {
    return {Mix(a.x, b.x, s), Mix(a.y, b.y, s), Mix(a.z, b.z, s)};
}
Color Mix(Color a, Color b, float s) {
    return {Mix(a.r, b.r, s), Mix(a.g, b.g, s), Mix(a.b, b.b, s), Mix(a.a, b.a, s)};
}
float Add(float a, float b) {
    return a + b;
}
Vec2 Add(Vec2 a, Vec2 b) {
    return a + b;
}
Vec3 Add(Vec3 a, Vec3 b) {
    return a + b;
}
Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

// NaN fails the first comparison, so it is replaced by 0 just like negative and infinite input.
// Delays, durations and positions that pass through here are therefore finite and not negative.
double CheckedSeconds(float seconds, const char* what) {
    if (seconds >= 0 && std::isfinite(seconds)) return seconds;
    Log::Error(fmt::format("Tween: {} of {} seconds is not usable; 0 is used", what, seconds));
    return 0;
}

template <class T>
class ValueTween final : public Tween {
  public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T end, double duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), given_(end), start_(end), end_(end) {}

    // Calling an empty std::function throws, so MakeValueTween asks this before the tween can ever
    // play.
    bool HasAccessors() const { return get_ && set_; }
    void Discard() { KillSilently(); }

    // Swaps the roles of the two values: the current value becomes the end and the given one the
    // start. With a current value of 5 and a given 0, the setter receives 0 at once, before any
    // delay, and the tween later plays from 0 to 5.
    Tween& From() override {
        if (started_ || killed_) {
            Log::Error("Tween: From() must come before the tween starts; ignored");
            return *this;
        }
        if (LinkExpired()) {
            KillSilently();
            return *this;
        }
        from_ = true;
        end_ = get_();
        ApplyFrom();
        return *this;
    }

  protected:
    // The start value is read at the first movement rather than at creation, so changes made
    // during the delay or by earlier tweens in a sequence count. A relative tween that finds 3 and
    // was given 2 ends on 5.
    void Startup() override {
        if (from_) return;  // both ends were fixed when From() was called
        start_ = get_();
        end_ = relative_ ? Add(start_, given_) : given_;
    }
    // 'to' is already mirrored on the way back of a yoyo, so the value retraces the same eased
    // curve. A tween of no length takes share 1 and lands on its end value.
    void MoveWithinLoop(double, double to, bool) override {
        const float share = loopDuration_ > 0 ? static_cast<float>(to / loopDuration_) : 1.f;
        float eased = EaseValue(ease_, share);
        // Moves the whole blend on by one full distance per finished loop. From 0 to 10, halfway
        // through the third loop with linear easing, the share is 0.5 + 2 = 2.5 and the value 25.
        if (loopType_ == LoopType::Incremental) eased += static_cast<float>(loopIndex_);
        set_(Mix(start_, end_, eased));
    }
    void RewindToStart() override { set_(start_); }
    // Lets SetRelative come after From(). The end stays as it was read and only the start is
    // worked out again: end 5 and given 2 move the start from 2 to 7.
    void RelativeChanged() override {
        if (from_ && !started_ && !killed_) ApplyFrom();
    }

  private:
    void ApplyFrom() {
        start_ = relative_ ? Add(end_, given_) : given_;
        set_(start_);
    }

    std::function<T()> get_;
    std::function<void(T)> set_;
    T given_;  // the end (or, for From, the start) as the caller gave it
    T start_, end_;
    bool from_ = false;
};

// Has nothing to move, so the empty base MoveWithinLoop serves it; only its length and its
// callbacks matter.
class TimerTween final : public Tween {
  public:
    explicit TimerTween(double seconds) : Tween(seconds) {}
};

// Never returns null. Without both accessors the caller gets a tween that is already killed, so
// chained setter calls still have an object to work on.
template <class T>
std::shared_ptr<ValueTween<T>> MakeValueTween(std::function<T()> get, std::function<void(T)> set, T end,
                                              float duration) {
    auto tween = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end,
                                                 CheckedSeconds(duration, "a duration"));
    if (!tween->HasAccessors()) {
        Log::Error("Tweens::To needs both a getter and a setter; the tween does not play");
        tween->Discard();
    }
    return tween;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Tween

Tween::Tween(double loopDuration) : loopDuration_(loopDuration), ease_(Tweens::DefaultEase()) {}
Tween::~Tween() = default;

void Tween::MoveWithinLoop(double, double, bool) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

// Place reads the delay when a tween joins a sequence, so changing it afterwards does not move the
// tween on that timeline.
Tween& Tween::SetDelay(float seconds) {
    delay_ = static_cast<float>(CheckedSeconds(seconds, "a delay"));
    return *this;
}

// Stores either a positive count or -1 for endless: 0 becomes 1 and -5 becomes -1. A nested tween
// may not be endless, because its sequence would then have no finite length.
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (started_) {
        Log::Error("Tween: SetLoops after the tween started is ignored");
        return *this;
    }
    if (parent_ && loops < 0) {
        Log::Debug("Tween: an endless loop inside a sequence plays once");
        loops = 1;
    }
    loops_ = loops == 0 ? 1 : std::max(loops, -1);
    loopType_ = type;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    onComplete_ = std::move(action);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> action) {
    onUpdate_ = std::move(action);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> action) {
    onKill_ = std::move(action);
    return *this;
}
// Tweens::Update reads this for the tweens it advances itself; a nested tween follows the clock of
// its outermost sequence.
Tween& Tween::SetUpdate(bool unscaledTime) {
    unscaled_ = unscaledTime;
    return *this;
}
// The pointer is only compared as an address, by Kill and IsTweening, and is never read through
// here.
Tween& Tween::SetTarget(const void* target) {
    target_ = target;
    return *this;
}
// A default weak_ptr counts as expired too, so linked_ is needed to tell a tween with a dead owner
// from one that never had an owner.
Tween& Tween::SetLink(std::weak_ptr<void> alive) {
    link_ = std::move(alive);
    linked_ = true;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    relative_ = relative;
    RelativeChanged();
    return *this;
}
Tween& Tween::From() {
    Log::Error("Tween: From() needs a value tween (made by Tweens::To); ignored");
    return *this;
}

// With 'complete' set, CompleteNow normally ends in Finish, which kills the tween and runs OnKill
// itself. The rest of this method must then be skipped, or OnKill would run twice.
void Tween::Kill(bool complete) {
    if (killed_) return;
    if (LinkExpired()) {
        KillSilently();
        return;
    }
    if (complete && !complete_) {
        CompleteNow();
        if (killed_) return;  // still alive only when OnComplete restarted it: the caller wants it gone
    }
    // The state changes before OnKill runs, so a Kill from inside that action returns at once. The
    // new generation tells any Advance or PlayForward further up the stack to stop.
    killed_ = true;
    playing_ = false;
    ++generation_;
    Tweens::MarkDirty();
    if (onKill_) onKill_();
}

// Used where callbacks must not run, chiefly when the linked owner is gone: the actions may have
// captured that owner.
void Tween::KillSilently() {
    killed_ = true;
    playing_ = false;
    ++generation_;
    Tweens::MarkDirty();
}

void Tween::Complete() {
    if (killed_ || complete_) return;
    CompleteNow();
}

// Keeps the play head and the delay count, so Play goes on from the same place. DriveChild does
// not look at this flag, so a nested tween keeps moving with its sequence.
void Tween::Pause() {
    playing_ = false;
}

void Tween::Play() {
    if (!killed_ && !complete_) playing_ = true;
}

void Tween::Restart() {
    if (killed_) {
        Log::Error("Tween: Restart() of a killed tween is ignored (a tween is killed once it completes)");
        return;
    }
    if (parent_) {
        Log::Error("Tween: a nested tween moves with its sequence; Restart() ignored");
        return;
    }
    if (LinkExpired()) {
        KillSilently();
        return;
    }
    // Restart may be called from the tween's own callback; the new generation keeps the step in
    // progress from moving or finishing the rewound tween.
    ++generation_;
    // Before the start, a value tween has no start value read from its getter, so there is nothing
    // to put back. started_ stays set, which means a replay uses the first start value instead of
    // reading a new one. The delay does run again.
    if (started_) RewindToStart();
    ResetPlayHead();
    delayElapsed_ = 0;
    complete_ = false;
    playing_ = true;
}

float Tween::Duration(bool includeLoops) const {
    return static_cast<float>(includeLoops ? TotalDuration() : loopDuration_);
}

float Tween::Elapsed() const {
    return static_cast<float>(ElapsedTotal());
}

int Tween::CompletedLoops() const {
    // The play head does not step past the last loop, so that loop has to be added at the end:
    // with three loops the index stops at 2 and the result is 3.
    const long long done = loopIndex_ + (ReachedEnd() ? 1 : 0);
    return static_cast<int>(std::min<long long>(done, INT_MAX));
}

bool Tween::IsLastLoop() const {
    // A loop of no length cannot repeat: it would never let the frame end.
    return loopDuration_ <= 0 || (loops_ >= 0 && loopIndex_ + 1 >= loops_);
}

// The zero length test comes first, so an endless tween of no length has length 0 and not
// infinity.
double Tween::TotalDuration() const {
    if (loopDuration_ <= 0) return 0;
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return loopDuration_ * loops_;
}

// Odd loops of a yoyo run backwards: in a loop of 2 s, position 0.5 is shown as 1.5.
double Tween::LocalTime(double loopPos) const {
    const bool backwards = loopType_ == LoopType::Yoyo && (loopIndex_ & 1) != 0;
    return backwards ? loopDuration_ - loopPos : loopPos;
}

// started_ is set before Startup because that may run a user getter, and a call coming back in
// from there must not start the tween again. firstTouch_ makes PlayForward show the first position
// even when the step is zero.
void Tween::StartIfNeeded() {
    if (started_) return;
    started_ = true;
    firstTouch_ = true;
    Startup();
}

// Leaves started_ and the stored start values alone; only the position is reset, and firstTouch_
// makes the next step show the beginning again.
void Tween::ResetPlayHead() {
    loopIndex_ = 0;
    loopPos_ = 0;
    nestedDone_ = false;
    firstTouch_ = true;
}

void Tween::Advance(float deltaTime) {
    if (LinkExpired()) {
        KillSilently();
        return;
    }
    double seconds = deltaTime;
    if (delayElapsed_ < delay_) {
        delayElapsed_ += seconds;
        // Float steps may add up to slightly less than the delay; a gap within the snap tolerance
        // counts as elapsed, which saves waiting one more frame. With a delay of 0.5 s, 0.4 s
        // elapsed and a step of 0.2 s, 0.1 s is left to play.
        if (delay_ - delayElapsed_ > kSnapSeconds) return;
        seconds = std::max(0.0, delayElapsed_ - delay_);  // the rest of the step plays the tween
        delayElapsed_ = delay_;
    }
    const auto generation = generation_;
    StartIfNeeded();
    if (generation != generation_) return;
    PlayForward(seconds);
    if (generation != generation_) return;
    if (onUpdate_) onUpdate_();
    if (generation != generation_) return;
    // Finishing comes after OnUpdate, so the last value is reported before OnComplete runs.
    if (ReachedEnd()) Finish();
}

// Plays up to the end of a loop, then wraps and goes on with the remaining time. With 1 s loops,
// position 0.75 and a step of 0.5, it shows the loop's end, enters the next loop with 0.25 left,
// shows 0.25, and returns on the third pass because nothing is left.
void Tween::PlayForward(double seconds) {
    const auto generation = generation_;
    const double d = loopDuration_;
    bool includeStart = firstTouch_;
    bool mustShow = firstTouch_;
    firstTouch_ = false;
    int passes = 0;
    for (;;) {
        // The head rests on the end of a loop until there is more time to play, so the exact end
        // value is shown before the next loop begins. In the last loop it stays there.
        if (loopPos_ >= d && seconds > 0 && !IsLastLoop()) {
            if (!EveryLoopMatters() && seconds > 2 * d) {
                // Whole loops inside this step would only be overwritten by the ones after them.
                double skip = std::min(std::floor(seconds / d) - 1, 1e15);
                // Leaves room for the increment below to land on the last loop at most. With 1 s
                // loops and 10.5 s to play, 9 loops would be skipped, but with loops_ at 5 and
                // index 0 the limit is 3; the increment then gives index 4, the last one. The 1e15
                // limit above keeps the conversion to long long in range.
                if (loops_ >= 0) skip = std::min(skip, static_cast<double>(loops_ - 2 - loopIndex_));
                if (skip > 0) {
                    loopIndex_ += static_cast<long long>(skip);
                    seconds -= skip * d;
                }
            }
            if (++passes > kMaxLoopPassesPerStep) {
                Log::Error("Tween: a time step passed too many loops of a sequence; the rest is dropped");
                return;
            }
            ++loopIndex_;
            loopPos_ = 0;
            includeStart = loopType_ != LoopType::Yoyo;  // a yoyo showed its turning point already
            mustShow = true;
            OnLoopStart();
            if (generation != generation_) return;
        }
        const double step = std::min(seconds, d - loopPos_);
        if (step <= 0 && !mustShow) return;
        const double from = loopPos_;
        if (step > 0) {
            loopPos_ += step;
            seconds -= step;
        }
        // Puts the head exactly on the end, so that rounding cannot leave a tiny remainder for
        // another frame.
        if (d - loopPos_ < kSnapSeconds) loopPos_ = d;
        MoveWithinLoop(LocalTime(from), LocalTime(loopPos_), includeStart);
        if (generation != generation_) return;
        includeStart = false;
        mustShow = false;
    }
}

// The way back for nested tweens, called by DriveChild. With 1 s loops, index 1, position 0.25 and
// 0.5 s to go back, it first shows the start of that loop, then steps to index 0 and stops at
// 0.75. At the start of the first loop, spare time is dropped.
void Tween::PlayBackward(double seconds) {
    const auto generation = generation_;
    const double d = loopDuration_;
    while (seconds > 0) {
        if (loopPos_ <= 0) {
            if (loopIndex_ == 0) return;
            --loopIndex_;
            loopPos_ = d;
        }
        const double step = std::min(seconds, loopPos_);
        const double from = loopPos_;
        loopPos_ -= step;
        seconds -= step;
        if (loopPos_ < kSnapSeconds) loopPos_ = 0;
        MoveWithinLoop(LocalTime(from), LocalTime(loopPos_), false);
        if (generation != generation_) return;
    }
}

void Tween::CompleteNow() {
    if (LinkExpired()) {
        KillSilently();
        return;
    }
    const auto generation = generation_;
    StartIfNeeded();
    if (generation != generation_) return;
    // An endless tween has no end to run to, so the current loop becomes its last: at index 4,
    // loops_ becomes 5. This has to come before TotalDuration is used below, which would otherwise
    // be infinite.
    if (loops_ < 0) loops_ = static_cast<int>(std::min<long long>(loopIndex_ + 1, INT_MAX));
    // More than enough time: the last loop stops the play head at its end.
    PlayForward(TotalDuration() - ElapsedTotal() + 1);
    if (generation != generation_) return;
    if (onUpdate_) onUpdate_();
    if (generation != generation_) return;
    Finish();
}

// OnComplete runs while the tween is not yet killed, so it can still call Restart; that changes
// the generation and the tween lives on. Otherwise it is killed here and OnKill follows
// OnComplete.
void Tween::Finish() {
    const auto generation = generation_;
    complete_ = true;
    playing_ = false;
    if (onComplete_) onComplete_();
    if (generation != generation_ || killed_) return;  // restarted or killed by its own action
    killed_ = true;
    ++generation_;
    Tweens::MarkDirty();
    if (onKill_) onKill_();
}

// ---------------------------------------------------------------------------------------------
// Sequence

Sequence::Sequence() : Tween(0) {}

Sequence::~Sequence() {
    // A tween still held elsewhere must not point at a sequence that is gone; it never plays again.
    for (Item& item : items_) {
        if (item.tween && item.tween.use_count() > 1) {
            item.tween->parent_ = nullptr;
            item.tween->KillSilently();
        }
    }
}

// Startup sorts the items and works out the marks once, and the playing code walks the items by
// index while callbacks run. Edits are therefore refused from the start onwards.
bool Sequence::CanEdit(const char* operation) const {
    if (killed_) {
        Log::Error(fmt::format("Sequence: {} on a killed sequence is ignored", operation));
        return false;
    }
    if (started_) {
        Log::Error(fmt::format("Sequence: {} after the sequence started playing is ignored", operation));
        return false;
    }
    return true;
}

// All checks come before the first change, so a refused tween is left as it was. The walk up the
// parents stops a sequence from ending up inside itself, which would make the shared pointers own
// each other in a ring.
bool Sequence::Adopt(const TweenPtr& tween, const char* operation) {
    const char* problem = nullptr;
    if (!tween) {
        problem = "no tween";
    } else if (tween.get() == this) {
        problem = "the sequence itself";
    } else if (tween->parent_) {
        problem = "a tween that already belongs to a sequence";
    } else if (tween->killed_) {
        problem = "a killed tween";
    } else if (tween->started_) {
        problem = "a tween that already started playing";
    } else {
        for (const Sequence* s = this; s; s = s->parent_) {
            if (s == tween.get()) problem = "a sequence that holds this one";
        }
    }
    if (problem) {
        Log::Error(fmt::format("Sequence: {} of {} is ignored", operation, problem));
        return false;
    }
    if (tween->loops_ < 0) {
        Log::Debug("Sequence: an endless loop inside a sequence plays once");
        tween->loops_ = 1;
    }
    tween->parent_ = this;
    Tweens::MarkDirty();  // the registry lets go of it: the sequence moves it from now on
    return true;
}

double Sequence::LengthOf(const Tween& tween) const {
    return tween.delay_ + tween.TotalDuration();
}

void Sequence::Place(double at, TweenPtr tween) {
    // The length is read before the pointer is moved into the item. A tween with a 0.5 s delay and
    // two loops of 1 s, placed at 3, starts at 3.5 and ends at 5.5.
    const double end = at + LengthOf(*tween);
    // A nested tween's delay moves its start later on the timeline.
    items_.push_back(Item{at + tween->delay_, std::move(tween), {}});
    // Grows only when the new tween ends later than the rest, so joining a shorter tween does not
    // lengthen the sequence.
    loopDuration_ = std::max(loopDuration_, end);
}

void Sequence::ShiftAll(double seconds) {
    for (Item& item : items_) item.at += seconds;
    loopDuration_ += seconds;
    lastPlacedAt_ += seconds;
}

Sequence& Sequence::Append(TweenPtr tween) {
    if (!CanEdit("Append") || !Adopt(tween, "Append")) return *this;
    // Remembers the old end before Place moves it. After appending 2 s and then 1 s, this holds 2,
    // and a following Join starts there too.
    lastPlacedAt_ = loopDuration_;
    Place(loopDuration_, std::move(tween));
    return *this;
}

Sequence& Sequence::Join(TweenPtr tween) {
    if (!CanEdit("Join") || !Adopt(tween, "Join")) return *this;
    Place(lastPlacedAt_, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float atPosition, TweenPtr tween) {
    if (!CanEdit("Insert") || !Adopt(tween, "Insert")) return *this;
    lastPlacedAt_ = CheckedSeconds(atPosition, "an insert position");
    Place(lastPlacedAt_, std::move(tween));
    return *this;
}

Sequence& Sequence::Prepend(TweenPtr tween) {
    if (!CanEdit("Prepend") || !Adopt(tween, "Prepend")) return *this;
    // Makes room at the front before placing: prepending 1 s to an item at 0 moves that item to 1.
    // The length must be read before the pointer is moved away.
    ShiftAll(LengthOf(*tween));
    lastPlacedAt_ = 0;
    Place(0, std::move(tween));
    return *this;
}

// A gap is only extra length with no item. The last placed position stays, so a following Join
// still lines up with the last tween and not with the gap.
Sequence& Sequence::AppendInterval(float seconds) {
    if (CanEdit("AppendInterval")) loopDuration_ += CheckedSeconds(seconds, "an interval");
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (CanEdit("PrependInterval")) ShiftAll(CheckedSeconds(seconds, "an interval"));
    return *this;
}

// Sits at the current end without lengthening the sequence or changing where a following Join
// starts.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (CanEdit("AppendCallback")) items_.push_back(Item{loopDuration_, nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (!CanEdit("InsertCallback")) return *this;
    const double at = CheckedSeconds(atPosition, "a callback position");
    items_.push_back(Item{at, nullptr, std::move(callback)});
    loopDuration_ = std::max(loopDuration_, at);
    return *this;
}

Tween& Sequence::From() {
    Log::Error("Sequence: From() applies to value tweens only; ignored");
    return *this;
}

void Sequence::Startup() {
    // Timeline order; items at the same position keep the order they were added in.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
    // Where something happens: a callback, a nested tween starting or ending.
    marks_.clear();
    for (const Item& item : items_) {
        marks_.push_back(item.at);
        if (item.tween && std::isfinite(item.tween->TotalDuration())) {
            marks_.push_back(item.at + item.tween->TotalDuration());
        }
    }
    std::sort(marks_.begin(), marks_.end());
    marks_.erase(std::unique(marks_.begin(), marks_.end()), marks_.end());
}

// With marks at 1 and 2, a move from 0 to 3 becomes 0 to 1, 1 to 2 and 2 to 3. A mark exactly at
// 'to' needs no cut, since the last call covers it. Only the first piece may include its start, or
// a callback on a mark would fire twice.
void Sequence::MoveWithinLoop(double from, double to, bool includeStart) {
    // A long step is cut at every mark it passes, so that callbacks, completions and start values
    // come in timeline order even when one frame passes several of them.
    const auto generation = generation_;
    double at = from;
    if (to >= from) {
        for (auto mark = std::upper_bound(marks_.begin(), marks_.end(), from);
             mark != marks_.end() && *mark < to; ++mark) {
            MoveBetweenMarks(at, *mark, includeStart);
            if (generation != generation_) return;
            includeStart = false;
            at = *mark;
        }
    } else {
        // The search finds the first mark at or after 'from', so stepping back once gives the last
        // mark strictly before it.
        for (auto mark = std::lower_bound(marks_.begin(), marks_.end(), from); mark != marks_.begin();) {
            --mark;
            if (*mark <= to) break;
            MoveBetweenMarks(at, *mark, false);
            if (generation != generation_) return;
            at = *mark;
        }
    }
    MoveBetweenMarks(at, to, includeStart);
}

// A callback fires forwards when it lies after 'from' and up to 'to', and backwards when it lies
// before 'from' and down to 'to'. Leaving out 'from' lets neighbouring pieces share a border
// without firing twice; includeStart covers callbacks at the very start of a loop.
void Sequence::MoveBetweenMarks(double from, double to, bool includeStart) {
    // The items cannot change while playing, so indexes stay valid through any callback.
    const auto generation = generation_;
    if (to >= from) {
        for (size_t i = 0; i < items_.size(); ++i) {
            Item& item = items_[i];
            if (item.at > to) break;
            if (item.tween) {
                // Tweens that already ended are driven as well; DriveChild sees that their
                // position has not changed and returns.
                DriveChild(*item.tween, item.at, to);
            } else if (item.callback && (item.at > from || (includeStart && item.at == from))) {
                item.callback();
            }
            if (generation != generation_) return;
        }
    } else {
        // Going back, later items are undone first, so where two tweens move one value the earlier
        // one writes last.
        for (size_t i = items_.size(); i-- > 0;) {
            Item& item = items_[i];
            if (item.tween) {
                if (item.at < from) DriveChild(*item.tween, item.at, to);
            } else if (item.callback && item.at >= to && item.at < from) {
                item.callback();
            }
            if (generation != generation_) return;
        }
    }
}

// Turns a timeline position into the child's own play time and moves it by the difference. For a
// child at 1 with 2 s in total and 0.5 s played, moving to 2.5 gives target 1.5 and 1 s forwards;
// moving to 4 is clamped to its end at 2.
void Sequence::DriveChild(Tween& child, double at, double to) {
    if (child.killed_) return;
    if (child.LinkExpired()) {
        child.KillSilently();
        return;
    }
    const auto generation = child.generation_;
    // Reaching a tween is its real start: it reads its start value now, after what came before.
    child.StartIfNeeded();
    if (generation != child.generation_) return;
    const double target = std::clamp(to - at, 0.0, child.TotalDuration());
    const double now = child.ElapsedTotal();
    // A child touched for the first time counts as forward even with no distance to go, so its
    // first value is shown and a child of no length can complete.
    const bool forward = target > now || child.firstTouch_;
    if (forward) {
        child.PlayForward(target - now);
    } else if (target < now) {
        child.PlayBackward(now - target);
    } else {
        return;
    }
    if (generation != child.generation_) return;
    if (child.onUpdate_) child.onUpdate_();
    if (generation != child.generation_) return;
    // A nested tween is not killed at its end, since the sequence may rewind or replay it.
    // nestedDone_ keeps OnComplete to one call per arrival, and leaving the end clears it so the
    // next forward pass can report again.
    if (!child.ReachedEnd()) {
        child.nestedDone_ = false;
    } else if (forward && !child.nestedDone_) {
        child.nestedDone_ = true;
        if (child.onComplete_) child.onComplete_();
    }
}

void Sequence::RewindToStart() {
    // Latest first, so that where two tweens move one value the earlier one's start wins.
    for (size_t i = items_.size(); i-- > 0;) {
        Tween* child = items_[i].tween.get();
        // A child that was never reached has moved nothing, so there is nothing to undo. For a
        // nested sequence the call below rewinds its own children in turn.
        if (!child || !child->started_ || child->killed_) continue;
        if (child->LinkExpired()) {
            child->KillSilently();
            continue;
        }
        child->RewindToStart();
        child->ResetPlayHead();
    }
}

void Sequence::OnLoopStart() {
    // Restart and Incremental sequences both replay their timeline from its start values.
    if (loopType_ != LoopType::Yoyo) RewindToStart();
}

// ---------------------------------------------------------------------------------------------
// Tweens

struct Tweens::Busy {
    // Held for the length of a walk over the registry. Guards may be nested, and only the end of
    // the outermost one compacts the list.
    Busy() { ++Reg().busy; }
    ~Busy() {
        if (--Reg().busy == 0) Compact();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
};

void Tweens::Register(const TweenPtr& tween) {
    if (tween->IsActive()) Reg().active.push_back(tween);
}

// Only notes that there is work, because the caller may be in the middle of a walk. Until the next
// compaction the entry stays in the list, which is why the loops below test killed_ and parent_
// themselves.
void Tweens::MarkDirty() {
    Reg().dirty = true;
}

void Tweens::Compact() {
    Registry& reg = Reg();
    if (!reg.dirty || reg.busy > 0) return;
    // Cleared before anything is destroyed: the destructor of a dead sequence may mark the
    // registry again, and that mark must last until the next compaction.
    reg.dirty = false;
    std::vector<TweenPtr> dead;
    size_t kept = 0;
    // Live entries slide down in their old order. With a live, a killed and a live entry, the
    // third moves to slot 1 and the list shrinks to two.
    for (size_t i = 0; i < reg.active.size(); ++i) {
        if (reg.active[i]->killed_ || reg.active[i]->parent_) {
            if (!reg.active[i]->parent_)
                dead.push_back(std::move(reg.active[i]));
            else
                reg.active[i].reset();  // its sequence owns it now
        } else if (kept != i) {
            reg.active[kept++] = std::move(reg.active[i]);
        } else {
            ++kept;
        }
    }
    reg.active.resize(kept);
    // 'dead' goes out of scope only now: a destructor that reaches back into the registry finds
    // it consistent.
}

// Nothing is read or written yet: the tween first moves in a later Update, which leaves time to
// chain From(), SetDelay and the other setters. The overloads below work the same way for their
// types.
TweenPtr Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    TweenPtr tween = MakeValueTween<float>(std::move(get), std::move(set), end, duration);
    Register(tween);
    return tween;
}

TweenPtr Tweens::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
    TweenPtr tween = MakeValueTween<Vec2>(std::move(get), std::move(set), end, duration);
    Register(tween);
    return tween;
}

TweenPtr Tweens::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration) {
    TweenPtr tween = MakeValueTween<Vec3>(std::move(get), std::move(set), end, duration);
    Register(tween);
    return tween;
}

TweenPtr Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    TweenPtr tween = MakeValueTween<Color>(std::move(get), std::move(set), end, duration);
    Register(tween);
    return tween;
}

// The wait is the tween's own length and the action its OnComplete, so setting OnComplete on the
// result replaces the action. Even with 0 seconds it waits for an Update.
TweenPtr Tweens::Delay(float seconds, std::function<void()> action) {
    TweenPtr timer = std::make_shared<TimerTween>(CheckedSeconds(seconds, "a delayed call"));
    timer->OnComplete(std::move(action));
    Register(timer);
    return timer;
}

// Registered while still empty, so it should be filled before the next Update starts it and
// CanEdit begins to refuse changes.
SequencePtr Tweens::NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    Register(sequence);
    return sequence;
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    Registry& reg = Reg();
    // A nested call would advance tweens a second time within the same frame.
    if (reg.updating) {
        Log::Error("Tweens::Update called from inside a tween callback; ignored");
        return;
    }
    auto checked = [](float seconds) {
        if (seconds >= 0 && std::isfinite(seconds)) return seconds;
        Log::Error(
            fmt::format("Tweens::Update: a frame time of {} seconds is not usable; 0 is used", seconds));
        return 0.f;
    };
    deltaTime = checked(deltaTime);
    unscaledDeltaTime = checked(unscaledDeltaTime);

    // Declared before 'updating' and so destroyed after it: the flag is already cleared when the
    // guard compacts the list and destructors may run.
    Busy busy;
    struct Updating {
        Updating() { Reg().updating = true; }
        ~Updating() { Reg().updating = false; }
    } updating;
    // Tweens made during this loop are appended past 'count' and start next frame; the vector may
    // grow meanwhile, so each entry is looked up by index and held by the plain pointer only.
    const size_t count = reg.active.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = reg.active[i].get();
        if (tween->killed_ || tween->parent_ || !tween->playing_ || tween->complete_) continue;
        tween->Advance(tween->unscaled_ ? unscaledDeltaTime : deltaTime);
    }
}

// Null matches nothing. Tweens made by callbacks during the walk lie past 'count' and are left
// alone, and the guard keeps the indexes valid while those callbacks run. The result counts the
// tweens matched here, not the children of a killed sequence.
int Tweens::Kill(const void* target, bool complete) {
    if (!target) return 0;
    Busy busy;
    Registry& reg = Reg();
    int killed = 0;
    const size_t count = reg.active.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = reg.active[i].get();
        if (tween->killed_ || tween->parent_ || tween->target_ != target) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

// Nested tweens are passed over, since they move only through their sequence. Tweens created by
// OnKill or OnComplete during the walk survive it.
void Tweens::KillAll(bool complete) {
    Busy busy;
    Registry& reg = Reg();
    const size_t count = reg.active.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = reg.active[i].get();
        if (!tween->killed_ && !tween->parent_) tween->Kill(complete);
    }
}

bool Tweens::IsTweening(const void* target) {
    if (!target) return false;
    // No guard is needed, because this loop runs no callbacks that could change the list.
    for (const TweenPtr& tween : Reg().active) {
        if (!tween->killed_ && !tween->parent_ && tween->target_ == target) return true;
    }
    return false;
}

int Tweens::ActiveCount() {
    int count = 0;
    for (const TweenPtr& tween : Reg().active) {
        if (!tween->killed_ && !tween->parent_) ++count;
    }
    return count;
}

// Affects tweens made from now on; each one copies the default when it is constructed.
void Tweens::SetDefaultEase(Ease ease) {
    Reg().defaultEase = ease;
}
Ease Tweens::DefaultEase() {
    return Reg().defaultEase;
}

}  // namespace Velmora
