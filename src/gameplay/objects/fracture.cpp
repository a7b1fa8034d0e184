/*
 * Starts the grow-and-turn tweens of a building's pieces and records the longest delay plus
 * duration among them.
 */
#include "gameplay/objects/fracture.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"

using namespace engine;

void Fracture::PlayAnimation() {
    constexpr float kDrift = 0.1f;
    tween::Kill(node, true);
    _animationDuration = Random().Range(_animationDuration - kDrift, _animationDuration + kDrift);
    // Read before the start rotation is applied below, or the piece would end the turn where it
    // began.
    _endRotation = node.LocalEuler();
    if (_startRotation != kZero) node.SetLocalEuler(_startRotation);
    tween::Scale(node, 1, _animationDuration).SetEase(_scaleAnimationCurve).SetDelay(_delayDuration);
    tween::LocalRotate(node, _endRotation, _animationDuration)
        .SetEase(_rotationAnimationCurve)
        .SetDelay(_delayDuration);
}

void FractureController::Animate() {
    for (const Ref<Fracture>& piece : _fractures) {
        piece->PlayAnimation();
        piece->node.SetLocalScale(0);
        // Read after the play, which has just redrawn the duration.
        maxDuration = std::max(maxDuration, piece->_delayDuration + piece->_animationDuration);
    }
}
