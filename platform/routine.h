#pragma once
// Delayed routines: C++20 coroutines owned by a component. A routine runs at once up to its
// first wait, then resumes on the main thread, after the components' Update, once its wait is
// over: some seconds of game time (never while timeScale is 0), some real seconds, one frame,
// until a condition holds, or until another routine it awaits has finished.
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/coroutine_compat.h"

namespace Velmora {

using RoutineId = std::uint64_t;

class Routine {
  public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    enum class WaitKind { None, Seconds, Realtime, Frame, Until, Child };
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;
        long frame = 0;
        std::function<bool()> condition;
        Handle child;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // `co_await OtherRoutine()` runs the other one to its end first.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
        ~ChildAwaiter() {
            if (child && child.done()) child.destroy();
        }
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// g++ 12 destroys the temporaries of a co_await expression twice when the routine is stopped
// while it waits there. Keep such temporaries trivial: name a WaitUntil whose condition captures
// anything with a destructor (`WaitUntil ready{[p] {...}}; co_await ready;`), and pass only
// trivially destructible arguments to a routine awaited in place.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

class Component;
// The scheduler the engine ticks once a frame.
namespace Routines {
RoutineId Start(Component* owner, Routine routine);
void Stop(RoutineId id);
void StopAll(Component* owner);
void StopEverything();
void Tick();
int RunningCount();
}  // namespace Routines

}  // namespace Velmora
