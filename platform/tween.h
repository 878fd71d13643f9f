#pragma once
// Tweens: one value moved to a target over seconds along an easing curve, with a delay, loops and
// callbacks; sequences place tweens and callbacks on one timeline. Plain code: a tween reads and
// writes its value through the getter and setter given to Tweens::To, and every tween advances in
// Tweens::Update, once a frame on the main thread, where its callbacks run as well.
//
// Life of a tween: made by Tweens (To, Delay, NewSequence), it starts playing at the next
// Tweens::Update (after its delay it reads its start value there), and once it has reached its end
// it runs OnComplete and is killed (OnKill). A killed tween never moves again; holding its pointer
// stays safe. Tweens nested into a sequence belong to it and move only when it reaches them.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ease.h"
#include "platform/math.h"

namespace Velmora {

enum class LoopType {
    Restart,      // every loop starts again from the start value
    Yoyo,         // every second loop runs backwards
    Incremental,  // every loop goes on from where the last one ended by the same change
};

class Sequence;
struct Tweens;

class Tween : public std::enable_shared_from_this<Tween> {
  public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Set these before the tween starts (and before adding it to a sequence, which takes its
    // delay and length at that moment).
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: without end
    Tween& OnComplete(std::function<void()> action);
    Tween& OnUpdate(std::function<void()> action);  // after every change of the value
    Tween& OnKill(std::function<void()> action);
    Tween& SetUpdate(bool unscaledTime);   // true: runs on real time, also while the game is paused
    Tween& SetTarget(const void* target);  // what Tweens::Kill(target) matches
    // Once 'alive' has expired the tween stops without a single further callback or value write.
    Tween& SetLink(std::weak_ptr<void> alive);
    Tween& SetRelative(bool relative = true);  // the end is an offset from the start value
    // Start at the given value (written at once) and go to the value the target has now.
    virtual Tween& From();

    void Kill(bool complete = false);  // complete: jump to the end and run OnComplete first
    void Complete();                   // to the end now (an endless loop ends its current loop)
    void Pause();
    void Play();
    void Restart();  // back to the start values and the start of the delay, playing

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool IsNested() const { return parent_ != nullptr; }
    float Duration(bool includeLoops = true) const;  // without the delay; infinity for endless loops
    float Elapsed() const;                           // loops included, delay excluded
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    int CompletedLoops() const;
    Ease GetEase() const { return ease_; }
    const void* Target() const { return target_; }

  protected:
    explicit Tween(double loopDuration);

    // What the kinds of tween do: read the start values (once, when the tween starts), show the
    // position 'to' of the current loop (seconds from its start, already mirrored for a backward
    // yoyo loop), go back to the start values silently, and begin a new loop.
    virtual void Startup() {}
    virtual void MoveWithinLoop(double from, double to, bool includeStart);
    virtual void RewindToStart() {}
    virtual void OnLoopStart() {}
    // Sequences must see every loop; a plain value can skip whole loops of a huge time step.
    virtual bool EveryLoopMatters() const { return false; }
    virtual void RelativeChanged() {}

    bool LinkExpired() const { return linked_ && link_.expired(); }
    void KillSilently();

    double loopDuration_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_;
    bool relative_ = false;
    bool started_ = false;  // start values read
    bool killed_ = false;
    long long loopIndex_ = 0;  // the loop being played, from 0

  private:
    friend class Sequence;
    friend struct Tweens;

    void Advance(float deltaTime);  // one frame of a tween that is not nested
    void StartIfNeeded();
    void PlayForward(double seconds);
    void PlayBackward(double seconds);
    void ResetPlayHead();
    void CompleteNow();
    void Finish();
    bool IsLastLoop() const;
    bool ReachedEnd() const { return IsLastLoop() && loopPos_ >= loopDuration_; }
    double LocalTime(double loopPos) const;
    double TotalDuration() const;
    double ElapsedTotal() const { return static_cast<double>(loopIndex_) * loopDuration_ + loopPos_; }

    bool unscaled_ = false;
    bool linked_ = false;
    bool playing_ = true;
    bool complete_ = false;
    bool firstTouch_ = false;  // the next move must show its position even when time stands still
    bool nestedDone_ = false;  // nested: reached its end on this pass of its sequence
    const void* target_ = nullptr;
    std::weak_ptr<void> link_;
    std::function<void()> onComplete_, onUpdate_, onKill_;
    double loopPos_ = 0;  // seconds into the current loop
    double delayElapsed_ = 0;
    std::uint32_t generation_ = 0;  // bumped by Restart and Kill: a running step then stops
    Sequence* parent_ = nullptr;
};
using TweenPtr = std::shared_ptr<Tween>;

// A timeline of tweens and callbacks. Positions are seconds from the start of the sequence; its
// length is the latest end among them. A sequence can be filled until it starts playing; a tween
// it refuses (with a logged error) keeps playing on its own. Incremental loops of a sequence replay
// it like Restart.
class Sequence : public Tween {
  public:
    Sequence();  // use Tweens::NewSequence(), which also sets it playing
    ~Sequence() override;

    Sequence& Append(TweenPtr tween);  // after the current end
    Sequence& Join(TweenPtr tween);    // at the same time as the tween added last
    Sequence& Insert(float atPosition, TweenPtr tween);
    Sequence& Prepend(TweenPtr tween);  // at 0, moving everything else later
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

    Tween& From() override;

  protected:
    void Startup() override;
    void MoveWithinLoop(double from, double to, bool includeStart) override;
    void RewindToStart() override;
    void OnLoopStart() override;
    bool EveryLoopMatters() const override { return true; }

  private:
    struct Item {
        double at;
        TweenPtr tween;                  // or else
        std::function<void()> callback;  // fired when the play head crosses 'at'
    };
    bool CanEdit(const char* operation) const;
    bool Adopt(const TweenPtr& tween, const char* operation);
    double LengthOf(const Tween& tween) const;
    void Place(double at, TweenPtr tween);
    void ShiftAll(double seconds);
    void MoveBetweenMarks(double from, double to, bool includeStart);
    void DriveChild(Tween& child, double at, double to);

    std::vector<Item> items_;
    std::vector<double> marks_;  // sorted times of the starts, ends and callbacks on the timeline
    double lastPlacedAt_ = 0;
};
using SequencePtr = std::shared_ptr<Sequence>;

// The library's clock and registry of playing tweens.
struct Tweens {
    // Value tweens: the start value is read when the tween starts playing (after its delay).
    static TweenPtr To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    static TweenPtr To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
    static TweenPtr To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
    static TweenPtr To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
    // A timer: runs 'action' once 'seconds' have passed (a tween of that length with no value).
    static TweenPtr Delay(float seconds, std::function<void()> action);
    static SequencePtr NewSequence();

    // Advances every playing tween; completion actions run in here. Tweens made or killed by those
    // actions are safe: new ones start at the next call, killed ones stop at once.
    static void Update(float deltaTime, float unscaledDeltaTime);
    static int Kill(const void* target, bool complete = false);  // how many were killed
    static void KillAll(bool complete = false);
    static bool IsTweening(const void* target);
    static int ActiveCount();
    static void SetDefaultEase(Ease ease);  // OutQuad until set
    static Ease DefaultEase();

  private:
    friend class Tween;
    friend class Sequence;
    struct Busy;  // marks registry work in progress; dead tweens are dropped when the last one ends
    static void Register(const TweenPtr& tween);
    static void MarkDirty();
    static void Compact();
};

}  // namespace Velmora
