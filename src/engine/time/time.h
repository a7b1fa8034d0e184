#pragma once

#include <cstdint>

namespace engine {

// Two clocks, both in seconds since the engine started and both constant during a frame: game time, which
// follows the time scale and never leaps, and real time.
namespace Time {

inline constexpr float kFixedStep = 0.02f;
inline constexpr float kLongestFrame = 1.0f / 3;
// Waits and tweens count a moment this near as reached: durations are floats, so 0.1f is a little more than
// six frames of 1/60 s.
inline constexpr double kTolerance = 1e-5;

double Now();
float Delta();
float SmoothDelta();
double RealNow();
float RealDelta();
std::int64_t Frame();

float Scale();
void SetScale(float scale);

// How far game time has got from the last fixed step to the next, from 0 to 1.
float StepFraction();

}  // namespace Time

namespace detail {
void AdvanceClocks(double realSeconds);
// Uses up one fixed step, if one is due.
bool TakeFixedStep();
}  // namespace detail

}  // namespace engine
