#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/object.h"

namespace engine {

class Component;

namespace detail {
class Fiber;
}

// A function that runs over several frames. It does nothing until it is started (Component::StartRoutine,
// StartTask) or awaited by another routine, which then also receives its exception.
//
//     Routine Lamp::Blink(int times) {
//         for (int i = 0; i < times; ++i) {
//             Toggle();
//             co_await Seconds(0.5f);
//         }
//     }
//
// Take parameters by value, and don't write a routine as a lambda with captures: neither lives long enough.
// g++ 12 destroys a lambda or a braced temporary inside a co_await expression twice, so name any that
// owns something (a string, a std::function) on the line before.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        detail::Fiber* fiber = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) noexcept {
                return ended.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class detail::Fiber;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

// What a routine waits for; made by the functions below. It resumes in a later frame at the earliest.
class [[nodiscard]] Wait {
public:
    Wait(double gameTime, double realTime) : _gameTime(gameTime), _realTime(realTime) {}
    explicit Wait(std::function<bool()> condition) : _condition(std::move(condition)) {}

    bool await_ready() const { return _condition && _condition(); }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

    bool IsOver() const;

private:
    double _gameTime = 0;
    double _realTime = 0;
    std::function<bool()> _condition;
};

Wait NextFrame();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
// Checked at once, and then once a frame.
Wait Until(std::function<bool()> condition);

// A started routine. An empty or stale handle is harmless; awaiting one waits for the routine's end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(detail::Fiber& fiber);

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;
    Wait operator co_await() const;

private:
    Ref<detail::Fiber> _fiber;
};

// Runs the first step at once. Unlike a component's routine, a task ends only when its owner is destroyed.
// Its locals go before an owner that is a node or a component, or that lasts the whole run; after any other.
RoutineHandle StartTask(const Object& owner, Routine routine);

namespace detail {
// The routine also ends when `*epoch`, which belongs to the owner, changes.
RoutineHandle StartFiber(const Object& owner, const unsigned* epoch, Routine routine);
void ResumeRoutines();
// Also destroys their locals, so it is for owners that are about to be freed, and not for use in a routine.
void EndRoutinesOf(bool (*isLeaving)(const Object& owner));
}  // namespace detail

}  // namespace engine
