/*
 * Draws numbers from a single 64-bit state. Next steps and mixes it, and the other draws are built
 * on Next, so each extra draw shifts all that follow.
 */
#include "engine/core/random.h"

#include <cmath>

#include "engine/core/run_state.h"

namespace engine {

std::uint64_t RandomSource::Next() {
    std::uint64_t mixed = _state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return mixed ^ mixed >> 31;
}

int RandomSource::Range(int bottom, int top) {
    if (top <= bottom) return bottom;
    // Widened first, as the difference can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{top} - bottom);
    return static_cast<int>(bottom + static_cast<std::int64_t>(Next() % count));
}

float RandomSource::Range(float bottom, float top) {
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return std::lerp(bottom, top, static_cast<float>(Next() & kSteps) / kSteps);
}

Vec2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // The root spreads points evenly by area: a quarter of the draws lie below 0.25, so within
    // radius 0.5, a quarter of the disc.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Range(0.0f, 1.0f));
}

RandomSource& Random() {
    return RunState<RandomSource>();
}

}  // namespace engine
