#pragma once

#include "engine/scene/component.h"

namespace engine {

// Goes on the child that holds the looks of something that moves in fixed steps. It keeps that child
// between the parent's last two steps, so the motion is even at any frame rate. It owns the child's local
// position and rotation. While a tween moves the parent, the child stays on it.
class StepSmoothing : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void NotePose();
    void MeasureStep();
    void Apply();

    Vec3 _positionBefore = kZero;
    Quat _rotationBefore = kNoRotation;
    Vec3 _positionAfter = kZero;
    Vec3 _stepBack = kZero;  // undoes the last step, in the parent's space
    Quat _turnBack = kNoRotation;
};

}  // namespace engine
