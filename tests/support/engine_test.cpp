/*
 * This fixture runs an engine on a headless machine and moves it on only when a test asks, so time
 * is counted in frames and not by the clock. What the engine logs is collected in one list, which
 * outlives each engine. Launch may be called again within a test, and files and log carry over.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

EngineTest::EngineTest() {
    machine.logSink = [this](LogType type, const std::string& text) { log.push_back({type, text}); };
    Launch({});
}

// The engine ends first, so that exceptions logged while it shuts down are still caught here.
EngineTest::~EngineTest() {
    Quit();
    for (const std::string& exception : TakeExceptions()) ADD_FAILURE() << "Logged exception: " << exception;
}

void EngineTest::Launch(Application application) {
    Quit();
    _engine.emplace(machine, std::move(application));
}

Node& EngineTest::Build(const Builder& build) {
    return Template<Node>("Test", build).Instantiate();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) GetEngine().Step(kFrame);
}

void EngineTest::RunFor(double seconds) {
    // Time is rounded to whole frames: 2.5 s makes 150.
    Step(RoundToInt(seconds / kFrame));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame, so one that already holds costs no frame. The
    // last frame's effect is tested after the loop.
    for (int frames = RoundToInt(seconds / kFrame); frames > 0 && !condition(); --frames) Step();
    return condition();
}

void EngineTest::Tap(Vec2 pixel) {
    Input::Press(0, pixel);
    // Press and release need a frame each, or the interface would not see the press by itself.
    Step();
    Input::Release(0, pixel);
    Step();
}

void EngineTest::Tap(const Node& element) {
    Tap(Ref(element.Get<RectTransform>())->WorldRect().Center());
}

int EngineTest::CountLogged(const std::string& text) const {
    return static_cast<int>(std::ranges::count_if(
        log, [&](const LogLine& line) { return line.text.find(text) != std::string::npos; }));
}

std::vector<std::string> EngineTest::TakeExceptions() {
    std::vector<std::string> exceptions;
    // Lines of other types stay. Taken exceptions leave the log, so the destructor no longer fails
    // the test for them.
    std::erase_if(log, [&](const LogLine& line) {
        if (line.type == LogType::Exception) exceptions.push_back(line.text);
        return line.type == LogType::Exception;
    });
    return exceptions;
}

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}
