/*
 * Keeps the game and real clocks of a run. AdvanceClocks moves them on once a frame, and the
 * getters read what it left. It also adds game time to a store that TakeFixedStep draws on, one
 * step per call until it returns false; StepFraction then tells how much of a step is left over.
 */
#include "engine/time/time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/run_state.h"

namespace engine {
namespace {

struct Clocks {
    double now = 0;
    double realNow = 0;
    double unstepped = 0;
    float delta = 0;
    float smoothDelta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
};

Clocks& State() {
    return RunState<Clocks>();
}

}  // namespace

double Time::Now() {
    return State().now;
}

float Time::Delta() {
    return State().delta;
}

float Time::SmoothDelta() {
    return State().smoothDelta;
}

double Time::RealNow() {
    return State().realNow;
}

float Time::RealDelta() {
    return State().realDelta;
}

std::int64_t Time::Frame() {
    return State().frame;
}

float Time::Scale() {
    return State().scale;
}

void Time::SetScale(float scale) {
    State().scale = std::max(scale, 0.0f);
}

float Time::StepFraction() {
    return std::clamp(static_cast<float>(State().unstepped) / kFixedStep, 0.0f, 1.0f);
}

void detail::AdvanceClocks(double realSeconds) {
    constexpr float kSmoothing = 0.2f;
    Clocks& clocks = State();
    // The limit applies after scaling: 0.25 s at scale 2 would be 0.5 s and is cut to a third.
    // Real time is not cut.
    const double scaled = std::min<double>(realSeconds * clocks.scale, Time::kLongestFrame);
    clocks.realNow += realSeconds;
    clocks.realDelta = static_cast<float>(realSeconds);
    clocks.now += scaled;
    clocks.unstepped += scaled;
    clocks.delta = static_cast<float>(scaled);
    // Entering or leaving a pause takes effect at once instead of fading in. Otherwise a fifth of
    // the difference is taken: from 0.01 towards 0.02 gives 0.012.
    const bool restart = clocks.smoothDelta == 0 || clocks.delta == 0;
    clocks.smoothDelta = restart ? clocks.delta : std::lerp(clocks.smoothDelta, clocks.delta, kSmoothing);
    ++clocks.frame;
}

bool detail::TakeFixedStep() {
    // The remainder carries over: 0.05 s yields two steps and leaves about 0.01 s.
    if (State().unstepped < Time::kFixedStep) return false;
    State().unstepped -= Time::kFixedStep;
    return true;
}

}  // namespace engine
