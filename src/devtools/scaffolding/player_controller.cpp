/*
 * Turns the character towards the pointer and sets its velocity on each frame, then moves the body
 * in the fixed step, so its speed doesn't depend on the frame rate.
 */
#include "devtools/scaffolding/player_controller.h"

#include "engine/camera/camera.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "engine/ui/input.h"

using namespace engine;

void PlayerController::Awake() {
    _rigidbody = node.Get<Rigidbody>();
}

void PlayerController::Start() {
    _viewCamera = Camera::Main();
}

void PlayerController::Update() {
    const Vec3 onGround =
        _viewCamera->ScreenToWorld({Input::PointerPosition(), _viewCamera->node.Position().y});
    // Raised by the character's own height so that it turns without tilting.
    node.LookAt(onGround + kUp * node.Position().y);
    _velocity = Normalized({Input::RawAxis("Horizontal"), 0, Input::RawAxis("Vertical")}) * _moveSpeed;
}

void PlayerController::FixedUpdate() {
    _rigidbody->MovePosition(_rigidbody->Position() + _velocity * Time::kFixedStep);
}
