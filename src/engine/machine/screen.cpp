/*
 * Answers questions about the window from the machine's display info, asked for anew at each call,
 * and works out how large to render the 3D picture. The resolution is kept as a scale against the
 * start-up size, in the state of the run, so NoteStartUpScreenSize has to come before
 * SetResolution.
 */
#include "engine/machine/screen.h"

#include "engine/core/run_state.h"
#include "engine/machine/machine.h"

namespace engine {
namespace {

struct ScreenState {
    Vec2 startUpSize{1};
    Vec2 resolutionScale{1};
    float dpiFactor = 1;
    int targetFrameRate = 0;
};

}  // namespace

void detail::NoteStartUpScreenSize() {
    RunState<ScreenState>().startUpSize = glm::max(Screen::Size(), Vec2(1));
}

int Screen::Width() {
    return GetMachine().Display().size.x;
}

int Screen::Height() {
    return GetMachine().Display().size.y;
}

Vec2 Screen::Size() {
    return GetMachine().Display().size;
}

Rect Screen::SafeArea() {
    return GetMachine().Display().safeArea.value_or(Rect{Vec2(0), Size()});
}

float Screen::Dpi() {
    return GetMachine().Display().dpi;
}

int Screen::RefreshRate() {
    return GetMachine().Display().refreshRate;
}

ScreenOrientation Screen::Orientation() {
    return Width() > Height() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

void Screen::SetResolution(int width, int height) {
    auto& state = RunState<ScreenState>();
    state.resolutionScale = Vec2(width, height) / state.startUpSize;
}

void Screen::SetDpiFactor(float factor) {
    RunState<ScreenState>().dpiFactor = factor;
}

Vector2Int Screen::RenderSize() {
    // Caps each axis after both factors are in. With a start-up size of 1080 x 1920,
    // SetResolution(540, 960) and a factor of 1, a window turned to 1920 x 1080 gives 960 x 540.
    constexpr float kLargestScale = 2;
    const auto& state = RunState<ScreenState>();
    const Vec2 scale = glm::min(state.resolutionScale * state.dpiFactor, kLargestScale);
    return glm::max(glm::round(Size() * scale), Vec2(1));
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
    RunState<ScreenState>().targetFrameRate = framesPerSecond;
}

int Screen::TargetFrameRate() {
    return RunState<ScreenState>().targetFrameRate;
}

}  // namespace engine
