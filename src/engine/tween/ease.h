#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutSine, InOutCubic, InOutCirc, OutBack, OutBounce, OutElastic };

inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

// A designer's curve: a smooth line through keys, level outside them. Without keys it is the line y = t.
class Curve {
public:
    struct Key {
        float time;
        float value;
        float slope = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}

    static Curve Linear() { return {{0, 0, 1}, {1, 1, 1}}; }
    static Curve EaseInOut() { return {{0, 0}, {1, 1}}; }
    // Out to `height` and back to 0: a tween eased by it springs back to where it began.
    static Curve Punch(float height = 1) { return {{0, 0, 3 * height}, {0.4f, height}, {1, 0}}; }

    float Evaluate(float t) const;

private:
    std::vector<Key> _keys;
};

}  // namespace engine
