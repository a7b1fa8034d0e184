/*
 * Derives the dots from the clock, so no state is kept between calls.
 */
#include "frame/fader/loading_text.h"

#include <cmath>

#include "engine/time/time.h"

std::string Orvik::SceneFader::WithLoadingDots(const std::string& text, float dotsSpeed) {
    constexpr double kSteps = 4;
    // At speed 1 and 6.5 seconds the remainder is 2.5, cut to 2 dots. The absolute value keeps the
    // count from going negative.
    const double step = std::fmod(engine::Time::Now() * std::abs(dotsSpeed), kSteps);
    return text + std::string(static_cast<std::size_t>(step), '.');
}
