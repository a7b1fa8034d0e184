#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

// A generator that gives the same numbers for the same seed on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();
    // Leaves out `top`; an empty range gives `bottom`.
    int Range(int bottom, int top);
    // Includes `top`.
    float Range(float bottom, float top);
    Vec2 InsideUnitCircle();

private:
    std::uint64_t _state;
};

// The game's randomness, seeded by the machine when the engine starts.
RandomSource& Random();

}  // namespace engine
