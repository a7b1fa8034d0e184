#pragma once

#include "engine/application.h"
#include "engine/machine/machine.h"

namespace engine {

// One run of an application, driven by a platform. There is one at a time.
class Engine {
public:
    // Loads what is kept across loads, and scene 0. Throws if either can't be built.
    Engine(IMachine& machine, Application application);
    Engine(const Engine&) = delete;
    ~Engine();

    // One frame, up to but without drawing.
    void Step(double realSeconds);
    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);

    // The game has called Abort: the platform should end with a non-zero status.
    bool IsAborted() const { return _aborted; }

private:
    friend IMachine& GetMachine();
    friend const Application& GetApplication();
    friend void Abort(const std::string& reason);

    void ShutDown();
    void FlushFiles();

    IMachine& _machine;
    Application _application;
    bool _hasFocus = true;
    bool _paused = false;
    bool _aborted = false;
};

}  // namespace engine
