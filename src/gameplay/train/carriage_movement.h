#pragma once

#include "gameplay/train/train_movement.h"

// A part of the train with a blade, which is out while the train drives.
class CarriageMovement : public TrainMovement {
public:
    int carriageLevel = 1;
    engine::Ref<engine::Node> _bladeTransform;
    engine::Curve _bladeAnimationCurve;

    // A carriage of the scene, and one that has been added.
    void Init(TrainMovementController& controller, TrainStatsController& stats) override;
    void Init(GridController& grid, TrainMovementController& controller, TrainStatsController& stats);
    // The carriage that takes the place of a merged pair. It keeps its pose until the next step.
    void Init(GridController& grid, const CarriageMovement& carriageMovementFirst,
              const CarriageMovement& carriageMovementLast, TrainMovementController& controller,
              TrainStatsController& stats);

    Flicker& GetFlicker() const { return *flicker; }
    void MoveBlade();
    void ShowBlade();
    void HideBlade();
    void EnableCollider();

private:
    void Awake() override;
    void OnDisable() override;
    void BaseInit();
    void ResetForService();
    void SlideBlade(float x, float scale);

    engine::Ref<Flicker> flicker;
    engine::Ref<engine::Collider> _collider;
    bool _isColliderEnabled = false;
    bool _canSwing = true;
};
