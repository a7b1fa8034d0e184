#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

// One piece of a building that is going up: it grows from nothing and turns into place.
class Fracture : public engine::Component {
public:
    float _animationDuration = 1;  // drifts a little with every play
    float _delayDuration = 0;
    engine::Curve _scaleAnimationCurve;
    engine::Vec3 _startRotation{0};  // zero for a piece that doesn't turn
    engine::Curve _rotationAnimationCurve;

    void PlayAnimation();

private:
    engine::Vec3 _endRotation{0};
};

// The whole of that effect.
class FractureController : public engine::Component {
public:
    std::vector<engine::Ref<Fracture>> _fractures;

    void Animate();
    // The longest that any play so far has taken.
    float MaxDuration() const { return maxDuration; }

private:
    float maxDuration = 0;
};
