/*
 * Starts one run of the engine, advances it frame by frame and takes it down again. GetMachine,
 * GetApplication and Abort reach the engine through `running` and throw when there is none, while
 * Loop and GetFeedback use state that EndRun deletes.
 */
#include "engine/engine.h"

#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/machine/screen.h"
#include "engine/physics/physics.h"
#include "engine/scene/lifecycle.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/input.h"

namespace engine {
namespace {

Engine* running = nullptr;

Engine& Running() {
    if (!running) throw std::logic_error("No engine is running");
    return *running;
}

}  // namespace

Engine::Engine(IMachine& machine, Application application)
    : _machine(machine), _application(std::move(application)) {
    if (running) throw std::logic_error("An engine is already running");
    // Set before the start-up steps, because they may already log or ask for the machine.
    running = this;
    try {
        Random() = RandomSource(machine.RandomSeed());
        detail::NoteStartUpScreenSize();
        detail::OpenScenes();
        if (_application.beforeFirstScene) _application.beforeFirstScene();
        detail::LoadFirstScenes();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the half-built run is taken down
        // here.
        ShutDown();
        throw;
    }
}

Engine::~Engine() {
    Loop().Quitting.Raise();
    ShutDown();
}

// Game code depends on this order. Fixed steps run zero or more times before the updates, routines
// and tweens come between updates and late updates, and a requested scene loads only after pending
// objects are destroyed.
void Engine::Step(double realSeconds) {
    detail::AdvanceClocks(realSeconds);
    Lifecycle::StartPending();
    detail::DeliverInput();
    while (detail::TakeFixedStep()) {
        Loop().BeforeFixedStep.Raise();
        Lifecycle::RunFixedUpdates();
        Loop().AfterFixedStep.Raise();
        Physics::DeliverContacts();
    }
    Lifecycle::RunUpdates();
    detail::ResumeRoutines();
    detail::AdvanceTweens(Time::Delta());
    Loop().BeforeLateUpdate.Raise();
    Lifecycle::RunLateUpdates();
    Lifecycle::DestroyPending();
    detail::LoadRequestedScene();
}

void Engine::SetFocus(bool hasFocus) {
    // The exchange yields the old value, so a repeated report does nothing.
    if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;
    if (!hasFocus) detail::ReleaseAllPointers();
    Loop().FocusChanged.Raise(hasFocus);
    if (!hasFocus) FlushFiles();
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    Loop().PauseChanged.Raise(paused);
    if (paused) FlushFiles();
}

// `running` is cleared last, since destructors run by CloseScenes and EndRun may still log through
// the machine.
void Engine::ShutDown() {
    detail::CloseScenes();
    FlushFiles();
    _application = {};
    detail::EndRun();
    running = nullptr;
}

// Failures are logged and not passed on, as this also runs from the destructor, where an escaping
// exception would end the program.
void Engine::FlushFiles() {
    try {
        _machine.Files().Flush();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

IMachine& GetMachine() {
    return Running()._machine;
}

Feedback& GetFeedback() {
    return RunState<Feedback>();
}

const Application& GetApplication() {
    return Running()._application;
}

LoopEvents& Loop() {
    return RunState<LoopEvents>();
}

void Abort(const std::string& reason) {
    Log::Error(reason);
    Running()._aborted = true;
}

}  // namespace engine
