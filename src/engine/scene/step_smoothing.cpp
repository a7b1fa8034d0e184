/*
 * Keeps the parent's last fixed step as an offset to be undone, measured around each step and
 * faded out before each late update, so the child starts a step behind its parent and catches up.
 */
#include "engine/scene/step_smoothing.h"

#include "engine/application.h"
#include "engine/time/time.h"

namespace engine {

void StepSmoothing::OnEnable() {
    // Taking both poses now makes the step zero, so nothing is left from before the component was
    // disabled.
    NotePose();
    MeasureStep();
    Loop().BeforeFixedStep.Add(this, &StepSmoothing::NotePose);
    Loop().AfterFixedStep.Add(this, &StepSmoothing::MeasureStep);
    Loop().BeforeLateUpdate.Add(this, &StepSmoothing::Apply);
}

void StepSmoothing::OnDisable() {
    Loop().BeforeFixedStep.Remove(this, &StepSmoothing::NotePose);
    Loop().AfterFixedStep.Remove(this, &StepSmoothing::MeasureStep);
    Loop().BeforeLateUpdate.Remove(this, &StepSmoothing::Apply);
}

void StepSmoothing::NotePose() {
    _positionBefore = node.Parent()->Position();
    _rotationBefore = node.Parent()->Rotation();
}

void StepSmoothing::MeasureStep() {
    _positionAfter = node.Parent()->Position();
    _stepBack = node.Parent()->ToLocal(_positionBefore);
    _turnBack = glm::conjugate(node.Parent()->Rotation()) * _rotationBefore;
}

void StepSmoothing::Apply() {
    // Once something else has placed the parent, the last step is no longer how it got there.
    const float fraction = node.Parent()->Position() == _positionAfter ? Time::StepFraction() : 1;
    // At a fraction of 0.25, three quarters of the step are still undone.
    node.SetLocalPosition(_stepBack * (1 - fraction));
    node.SetLocalRotation(glm::slerp(_turnBack, kNoRotation, fraction));
}

}  // namespace engine
