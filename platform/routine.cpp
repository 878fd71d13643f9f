/*
 * Schedules coroutines as chains in which a routine may be waiting for a child routine. A wait
 * object records in the promise what it waits for; Tick then finds the innermost routine of each
 * chain and resumes it once that wait is over. All chains sit in one list, where stopping only
 * sets a flag and Tick later destroys the frames. StopEverything destroys them at once, so it must
 * be called from outside any routine.
 */
#include "platform/routine.h"

#include <exception>
#include <vector>

#include "platform/log.h"
#include "platform/time.h"

namespace Velmora {

// The exception ends here and the coroutine goes on to its final suspend, so it counts as finished
// and a parent awaiting it continues as after a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("Error: routine threw: ") + e.what());
    } catch (...) {
        Log::Error("Error: routine threw");
    }
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    // A routine is created suspended, so this resume is what starts the child.
    child.resume();
    if (child.done()) return false;  // finished without waiting: carry on at once
    parent.promise().wait = WaitKind::Child;
    // Emptying the awaiter hands the frame to the parent's promise; otherwise the awaiter's
    // destructor could destroy a child that Advance also destroys.
    parent.promise().child = std::exchange(child, {});
    return true;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = Routine::WaitKind::Seconds;
    h.promise().until = Time::time + seconds;
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    h.promise().wait = Routine::WaitKind::Realtime;
    h.promise().until = Time::unscaledTime + seconds;
}
void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait = Routine::WaitKind::Frame;
    // Ready asks for a strictly greater count: a wait begun in frame 7 ends in frame 8 at the
    // earliest.
    h.promise().frame = Time::frameCount;
}
void WaitUntil::await_suspend(Routine::Handle h) {
    h.promise().wait = Routine::WaitKind::Until;
    // The condition is moved out, so a named WaitUntil that has suspended once must not be awaited
    // again.
    h.promise().condition = std::move(condition);
}

namespace {
struct Running {
    RoutineId id;
    Component* owner;
    Routine::Handle handle;
    bool stopped = false;  // frames are destroyed by Tick, never while they may be running
};
std::vector<Running>& List() {
    static std::vector<Running> list;
    return list;
}
// Starts at 1 because Start returns 0 for an empty routine.
RoutineId nextId = 1;

void DestroyChain(Routine::Handle h) {
    while (h) {
        // The child handle lives inside the frame about to be destroyed, so it is read first.
        Routine::Handle child = h.promise().child;
        h.destroy();
        h = child;
    }
}

bool Ready(Routine::promise_type& p) {
    switch (p.wait) {
        case Routine::WaitKind::None:
            return true;
        case Routine::WaitKind::Seconds:
            return Time::time >= p.until;
        case Routine::WaitKind::Realtime:
            return Time::unscaledTime >= p.until;
        case Routine::WaitKind::Frame:
            return Time::frameCount > p.frame;
        case Routine::WaitKind::Until:
            return !p.condition || p.condition();
        case Routine::WaitKind::Child:
            return false;
    }
    return true;
}

// Advances one routine chain as far as its waits allow. Returns false once the whole chain is done.
// `stopped` is re-read after every resume: the routine may stop itself.
bool Advance(Routine::Handle top, const std::function<bool()>& stopped) {
    for (;;) {
        if (stopped()) return true;
        Routine::Handle parent{};
        Routine::Handle h = top;
        // Only the innermost routine can go on; those above it are waiting for a child.
        while (h.promise().child) {
            parent = h;
            h = h.promise().child;
        }
        if (h.done()) {
            if (!parent) return false;
            h.destroy();
            parent.promise().child = {};
            parent.promise().wait = Routine::WaitKind::None;
            continue;  // the parent goes on in the same frame
        }
        if (!Ready(h.promise())) return true;
        // Cleared before the resume, because the resumed code records its next wait in these same
        // fields.
        h.promise().wait = Routine::WaitKind::None;
        h.promise().condition = nullptr;
        h.resume();
        // A routine that began a wait of its own is left until the next tick, even if that wait is
        // for zero seconds. A finished one, or one now awaiting a child, goes round the loop
        // again.
        if (!h.done() && h.promise().wait != Routine::WaitKind::Child) return true;
    }
}
}  // namespace

namespace Routines {

RoutineId Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    RoutineId id = nextId++;
    // Listed before its first resume, so a StopAll made by the routine itself finds it. Later
    // accesses go by index, since a routine that starts another can make the vector reallocate.
    List().push_back({id, owner, h});
    size_t index = List().size() - 1;
    auto stopped = [index] { return List()[index].stopped; };
    h.resume();  // runs at once up to its first wait
    if (!stopped() && !Advance(h, stopped)) List()[index].stopped = true;
    return id;
}

// Only marks the entry: a routine that stops itself runs on to its next suspension, and the frame
// stays until Tick.
void Stop(RoutineId id) {
    for (auto& r : List())
        if (r.id == id) r.stopped = true;
}

void StopAll(Component* owner) {
    for (auto& r : List())
        if (r.owner == owner) r.stopped = true;
}

void StopEverything() {
    for (auto& r : List())
        if (r.handle) DestroyChain(r.handle);
    List().clear();
}

void Tick() {
    // Routines started during this tick wait for the next one; stopped ones leave a hole.
    size_t count = List().size();
    for (size_t i = 0; i < count; ++i) {
        if (List()[i].stopped || !List()[i].handle) continue;
        auto stopped = [i] { return List()[i].stopped; };
        if (!Advance(List()[i].handle, stopped)) List()[i].stopped = true;
    }
    // Destroying waits for this second pass, when the loop above has resumed everything it will
    // and the indices it used are no longer needed.
    for (auto& r : List())
        if (r.stopped && r.handle) {
            DestroyChain(r.handle);
            r.handle = {};
        }
    std::erase_if(List(), [](const Running& r) { return !r.handle; });
}

int RunningCount() {
    int n = 0;
    // Stopped entries that Tick has not yet removed are left out.
    for (auto& r : List()) n += (r.handle && !r.stopped) ? 1 : 0;
    return n;
}

}  // namespace Routines
}  // namespace Velmora
