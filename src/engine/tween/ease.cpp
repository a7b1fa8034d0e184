/*
 * Turns the progress of a tween into eased progress, by a fixed formula or by a curve through
 * keys. Evaluate for an Ease pins both ends, so a formula need not hit them exactly: OutElastic
 * would come to about 1.0005 at 1. Inside the range, results may leave 0 to 1.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Dips below 0 before it rises, to about -0.088 at 0.5; OutBack is its mirror image and so
    // passes 1.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three ever smaller bounces, all arcs of one parabola.
float OutBounce(float t) {
    const float x = t * 2.75f;
    // Lowest at `middle`, with the value 1 - `depth`. Neighbours meet at 1: at x = 2 the third arc
    // gives 0.0625 + 0.9375.
    const auto arc = [x](float middle, float depth) { return (x - middle) * (x - middle) + 1 - depth; };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 0.25f);
    if (x < 2.5f) return arc(2.25f, 0.0625f);
    return arc(2.625f, 0.015625f);
}

// Plays `in` over the first half and its mirror image over the second.
float InOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InOutCubic: return InOut(t, [](float x) { return x * x * x; });
        case Ease::InOutCirc: return InOut(t, [](float x) { return 1 - std::sqrt(1 - x * x); });
        case Ease::OutBack: return 1 - InBack(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
    }
    return t;
}

float Curve::Evaluate(float t) const {
    if (_keys.empty()) return t;
    // Finds the first key later than `t`, so the keys must be in order of time. As `before` is not
    // later than `t`, the span is above 0 even where two keys share a time.
    const auto after = std::ranges::upper_bound(_keys, t, {}, &Key::time);
    if (after == _keys.begin()) return _keys.front().value;
    if (after == _keys.end()) return _keys.back().value;

    const Key& before = *(after - 1);
    const float span = after->time - before.time;
    const float s = (t - before.time) / span;
    // Slopes are per unit of time, hence the factor `span`. The term is 0 at both keys, so it
    // bends the line without moving them.
    const float slopes = s * (1 - s) * ((1 - s) * before.slope - s * after->slope) * span;
    return std::lerp(before.value, after->value, s * s * (3 - 2 * s)) + slopes;
}

}  // namespace engine
