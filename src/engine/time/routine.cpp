/*
 * Runs coroutines over many frames. StartFiber lists a fiber and runs its first step;
 * ResumeRoutines gives each listed fiber its turn and then frees those that are over. Awaiting a
 * routine passes control straight into it, while awaiting a Wait records the innermost routine in
 * the fiber and returns to whoever resumed it, so the next turn continues at that spot.
 */
#include "engine/time/routine.h"

#include <memory>
#include <vector>

#include "engine/core/guarded.h"
#include "engine/core/run_state.h"
#include "engine/time/time.h"

namespace engine {

// A started routine with the chain of routines that it is awaiting.
class detail::Fiber : public Object {
public:
    // `_root` is declared first, so `_innermost` copies the handle after the move. An empty or
    // finished routine counts as ended from the start, and its promise is left alone.
    Fiber(const Object& owner, const unsigned* epoch, Routine routine)
        : _root(std::move(routine)),
          _innermost(_root._handle),
          _owner(owner),
          _epoch(epoch),
          _startEpoch(epoch ? *epoch : 0),
          _ended(_root.await_ready()) {
        if (!_ended) _root._handle.promise().fiber = this;
    }

    // The owner is tested before the epoch, because the epoch lives in the owner and can't be read
    // once that is gone.
    bool IsRunning() const { return !_ended && _owner && (!_epoch || *_epoch == _startEpoch); }
    const Object* Owner() const { return _owner.Get(); }
    // Only marks the fiber. Its frame stays until FreeFibers, so a routine can stop itself while
    // it is running.
    void Stop() { _ended = true; }

    void Suspend(std::coroutine_handle<> at, const Wait& wait) {
        _innermost = at;
        _wait = &wait;
        _suspendedInFrame = Time::Frame();
    }

    void ResumeIfDue() {
        // A fiber gets no second turn in the frame in which it suspended, even if its wait is
        // already over. The initial -1 matches no frame, so the first step runs at once.
        if (!IsRunning() || _suspendedInFrame == Time::Frame()) return;
        try {
            if (_wait && !_wait->IsOver()) return;
            _innermost.resume();
            // An inner routine that ends goes on into its caller within the same resume, so only
            // the root can tell whether the whole chain is finished.
            if (!_root._handle.done()) return;
            _root.await_resume();
        } catch (...) {
            LogCaughtException("routine");
        }
        _ended = true;
    }

private:
    Routine _root;
    std::coroutine_handle<> _innermost;
    const Wait* _wait = nullptr;  // lives in the suspended routine's frame
    std::int64_t _suspendedInFrame = -1;
    Ref<const Object> _owner;
    const unsigned* _epoch;
    unsigned _startEpoch;
    bool _ended;
};

namespace {

struct Scheduler {
    std::vector<std::unique_ptr<detail::Fiber>> fibers;
};

template <class Predicate>
void FreeFibers(Predicate isOver) {
    auto& fibers = RunState<Scheduler>().fibers;
    // Freed once the list is whole again: the destructor of a routine's local may start another.
    std::vector<std::unique_ptr<detail::Fiber>> over;
    for (auto& fiber : fibers) {
        if (isOver(*fiber)) over.push_back(std::move(fiber));
    }
    std::erase(fibers, nullptr);
}

}  // namespace

// The awaited routine joins the caller's fiber, so its own waits suspend the whole chain.
// Returning its handle starts it at once, and its final suspend goes back to `caller`.
std::coroutine_handle<> Routine::await_suspend(Handle caller) const {
    _handle.promise().fiber = caller.promise().fiber;
    _handle.promise().caller = caller;
    return _handle;
}

void Routine::await_resume() const {
    if (_handle && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
}

void Wait::await_suspend(Routine::Handle routine) const {
    routine.promise().fiber->Suspend(routine, *this);
}

bool Wait::IsOver() const {
    if (_condition) return _condition();
    // Both clocks must be reached. The functions below leave an unused one at 0, which has always
    // passed, so NextFrame is held back only by the frame check in ResumeIfDue.
    return Time::Now() + Time::kTolerance >= _gameTime && Time::RealNow() + Time::kTolerance >= _realTime;
}

Wait NextFrame() {
    return {0, 0};
}

Wait Seconds(float seconds) {
    return {Time::Now() + seconds, 0};
}

Wait RealSeconds(float seconds) {
    return {0, Time::RealNow() + seconds};
}

Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

RoutineHandle::RoutineHandle(detail::Fiber& fiber) : _fiber(fiber) {}

bool RoutineHandle::IsRunning() const {
    return _fiber && _fiber->IsRunning();
}

void RoutineHandle::Stop() const {
    if (_fiber) _fiber->Stop();
}

Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle StartTask(const Object& owner, Routine routine) {
    return detail::StartFiber(owner, nullptr, std::move(routine));
}

RoutineHandle detail::StartFiber(const Object& owner, const unsigned* epoch, Routine routine) {
    // The reference outlasts a growing list, since the list holds pointers: the first step may
    // itself start routines.
    Fiber& fiber =
        *RunState<Scheduler>().fibers.emplace_back(std::make_unique<Fiber>(owner, epoch, std::move(routine)));
    fiber.ResumeIfDue();
    return RoutineHandle(fiber);
}

void detail::ResumeRoutines() {
    auto& fibers = RunState<Scheduler>().fibers;
    // Routines started during the loop land beyond `count`, having already had their first step.
    // Indexing is needed because the list may move as it grows.
    for (std::size_t i = 0, count = fibers.size(); i < count; ++i) fibers[i]->ResumeIfDue();
    FreeFibers([](const Fiber& fiber) { return !fiber.IsRunning(); });
}

void detail::EndRoutinesOf(bool (*isLeaving)(const Object& owner)) {
    FreeFibers([isLeaving](const Fiber& fiber) { return fiber.Owner() && isLeaving(*fiber.Owner()); });
}

}  // namespace engine
