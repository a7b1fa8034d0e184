/*
 * Turns touch and release into starting and stopping, and steps the parts of the train while it
 * drives. Construct has to run before OnEnable, which listens to the input system it stores. The
 * second stage of the tutorial takes the input away, and the tutorial's end gives it back.
 */
#include "gameplay/train/train_movement_controller.h"

#include "frame/input/input_system.h"
#include "gameplay/economy/start_tutorial_controller.h"
#include "gameplay/train/train_movement.h"

using namespace engine;

void TrainMovementController::Construct(InputSystem& inputSystem) {
    _inputSystem = inputSystem;
}

void TrainMovementController::StartMovement() {
    _isMoving = true;
    OnTouchEvent.Raise();
}

void TrainMovementController::StopMovement() {
    _isMoving = false;
    OnReleaseEvent.Raise();
}

void TrainMovementController::DisableMovement() {
    StopMovement();
    DetachInput();
}

void TrainMovementController::EnableMovement() {
    StopMovement();
    AttachInput();
}

void TrainMovementController::OnEnable() {
    AttachInput();
    _startTutorialController->OnTutorialStageTwoStart.Add(this, &TrainMovementController::DisableMovement);
    _startTutorialController->OnTutorialEnd.Add(this, &TrainMovementController::EnableMovement);
}

void TrainMovementController::OnDisable() {
    DetachInput();
    _startTutorialController->OnTutorialStageTwoStart.Remove(this, &TrainMovementController::DisableMovement);
    _startTutorialController->OnTutorialEnd.Remove(this, &TrainMovementController::EnableMovement);
}

void TrainMovementController::FixedUpdate() {
    if (!_isMoving) return;
    // This walks the live list, so MoveTrain must not add or remove parts.
    for (const Ref<TrainMovement>& part : trainMovements) part->MoveTrain();
}

void TrainMovementController::AttachInput() {
    // OnEnable and the tutorial's end both come here, and a second listener would start the sway
    // twice for one touch. Looking at one event is enough, as the two are added and removed
    // together.
    if (_inputSystem->OnTouch.Contains(this, &TrainMovementController::StartMovement)) return;
    _inputSystem->OnTouch.Add(this, &TrainMovementController::StartMovement);
    _inputSystem->OnRelease.Add(this, &TrainMovementController::StopMovement);
}

void TrainMovementController::DetachInput() {
    _inputSystem->OnTouch.Remove(this, &TrainMovementController::StartMovement);
    _inputSystem->OnRelease.Remove(this, &TrainMovementController::StopMovement);
}
