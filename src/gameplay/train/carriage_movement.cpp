/*
 * Brings a carriage into the train and works its blade. Each Init joins the controller first, then
 * finds a place, either at the end or on the cell of a merged pair's first carriage, and finishes
 * in ResetForService. That subscribes to the controller's events: touch slides the blade out and
 * turns the collider on, release draws the blade in. OnDisable drops those subscriptions again.
 */
#include "gameplay/train/carriage_movement.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "gameplay/map/flicker.h"
#include "gameplay/map/grid_controller.h"
#include "gameplay/train/train_movement_controller.h"

using namespace engine;

namespace {

constexpr float kSlideTime = 0.5f;
constexpr float kSwingTime = 0.25f;
constexpr Vec3 kSwing{0, -90, 0};

}  // namespace

void CarriageMovement::Init(TrainMovementController& controller, TrainStatsController& stats) {
    // Join has to come first, because ResetForService subscribes to the controller's events.
    Join(controller, stats);
    BaseInit();
}

void CarriageMovement::Init(GridController& grid, TrainMovementController& controller,
                            TrainStatsController& stats) {
    _gridController = grid;
    Init(controller, stats);
}

void CarriageMovement::Init(GridController& grid, const CarriageMovement& carriageMovementFirst,
                            const CarriageMovement& carriageMovementLast, TrainMovementController& controller,
                            TrainStatsController& stats) {
    _gridController = grid;
    Join(controller, stats);
    TakeCellOf(carriageMovementFirst);
    // If the merged pair closed the train, its replacement must take over as the tail.
    if (carriageMovementLast.IsLastCarriage()) BecomeTail();
    ResetForService();
}

void CarriageMovement::MoveBlade() {
    // One swing at a time: calls during the quarter second of a turn are ignored, so the 90-degree
    // steps don't overlap.
    if (!std::exchange(_canSwing, false)) return;
    tween::RotateBy(*_bladeTransform, kSwing, kSwingTime)
        .SetEase(_bladeAnimationCurve)
        .OnComplete(this, [this] { _canSwing = true; });
}

void CarriageMovement::ShowBlade() {
    SlideBlade(-0.85f, 1);
}

void CarriageMovement::HideBlade() {
    SlideBlade(0.5f, 0.4f);
}

void CarriageMovement::EnableCollider() {
    // The flag lets the first touch after a reset enable the collider, and later touches do
    // nothing.
    if (!std::exchange(_isColliderEnabled, true)) _collider->SetEnabled(true);
}

void CarriageMovement::Awake() {
    _collider = node.Get<Collider>();
    flicker = node.GetInChildren<Flicker>();
}

void CarriageMovement::OnDisable() {
    TrainMovement::OnDisable();
    // A carriage can be disabled before any Init has given it a controller.
    if (!_trainMovementController) return;
    _trainMovementController->OnTouchEvent.Remove(this, &CarriageMovement::EnableCollider);
    _trainMovementController->OnTouchEvent.Remove(this, &CarriageMovement::ShowBlade);
    _trainMovementController->OnReleaseEvent.Remove(this, &CarriageMovement::HideBlade);
}

void CarriageMovement::BaseInit() {
    PlaceAtEnd();
    ResetForService();
}

// A carriage from the pool comes as its last use left it.
void CarriageMovement::ResetForService() {
    _trainMovementController->OnTouchEvent.Add(this, &CarriageMovement::EnableCollider);
    _trainMovementController->OnTouchEvent.Add(this, &CarriageMovement::ShowBlade);
    _trainMovementController->OnReleaseEvent.Add(this, &CarriageMovement::HideBlade);
    carriageLevel = 1;
    // Flag and collider are reset together. A flag left true would make EnableCollider skip its
    // work and leave the collider off.
    _isColliderEnabled = false;
    _collider->SetEnabled(false);
    HideBlade();
}

void CarriageMovement::SlideBlade(float x, float scale) {
    tween::LocalMoveX(*_bladeTransform, x, kSlideTime);
    tween::Scale(*_bladeTransform, scale, kSlideTime);
}
