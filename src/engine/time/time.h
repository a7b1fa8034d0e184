#pragma once

#include <cstdint>

namespace engine {

// Two clocks, both in seconds since the engine started and both constant during a frame: game time, which
// follows the time scale and never leaps, and real time.
namespace Time {

inline constexpr float kFixedStep = 0.02f;
inline constexpr float kLongestFrame = 1.0f / 3;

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
