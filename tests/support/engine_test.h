#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/headless/headless_machine.h"

// An engine on the headless platform, stepped in frames of 1/60 s. It starts with an empty application.
// A logged exception fails the test unless the test takes it with TakeExceptions.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    struct LogLine {
        engine::LogType type;
        std::string text;
    };

    EngineTest();
    ~EngineTest() override;

    // Ends the running engine and starts another on the same machine, with its files.
    void Launch(engine::Application application);
    void Quit() { _engine.reset(); }
    engine::Engine& GetEngine() { return _engine.value(); }

    // Builds a node in the loaded scene and brings it to life. It starts in the next frame.
    static engine::Node& Build(const engine::Builder& build);

    void Step(int frames = 1);
    void RunFor(double seconds);
    // False if the condition didn't come true within that many seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    // A press and a release, a frame each: at a pixel, or in the middle of an interface node.
    void Tap(engine::Vec2 pixel);
    void Tap(const engine::Node& element);

    // How many lines of the log hold that text.
    int CountLogged(const std::string& text) const;
    std::vector<std::string> TakeExceptions();

    platform::HeadlessMachine machine;
    std::vector<LogLine> log;

private:
    std::optional<engine::Engine> _engine;
};

testing::AssertionResult IsNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-3f);
