#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "gameplay/fwd.h"
#include "gameplay/train/train_route.h"

// Moves one part of the train along the road. It crosses each cell on a curve from the middle of one edge to
// the middle of another. The head is a plain TrainMovement.
class TrainMovement : public engine::Component {
public:
    engine::Ref<GridController> _gridController;
    engine::Ref<engine::Node> _rotationTarget;  // sways while the train drives
    engine::Vec3 _rotation{0, 0, -5};
    engine::Curve _bendAnimationCurve;
    float _rotationDuration = 1;

    // Puts the part behind the tail, or on the start cell if it is the first.
    virtual void Init(TrainMovementController& controller, TrainStatsController& stats);

    bool IsLastCarriage() const { return isLastCarriage; }
    // How far it has got across its cell, from 0 to 1; the same for all parts.
    float DistanceTime() const { return distanceTime; }
    GridObject& OccupiedCell() const;
    // Null on a cell that the road has left.
    RoadChunk* OccupiedRoad() const;

    // One fixed step.
    void MoveTrain();
    void SetPosition();
    engine::Vec3 EvaluatePointPosition(float t) const;
    void UpdateIndexes();
    // Takes the cell that `other` is on, without moving there.
    void TakeCellOf(const TrainMovement& other);

    void StartRotateTween();
    void EndRotateTween();

protected:
    void OnDisable() override;
    // Enters the part in the train, in step with the rest of it.
    void Join(TrainMovementController& controller, TrainStatsController& stats);
    void PlaceAtEnd();
    void BecomeTail();

    engine::Ref<TrainMovementController> _trainMovementController;
    engine::Ref<TrainStatsController> _trainStatsController;

private:
    TrainRoute::Step _step = 0;
    float distanceTime = 0;
    bool isLastCarriage = false;
    engine::Vec3 _pointA{0};
    engine::Vec3 _middlePoint{0};
    engine::Vec3 _pointB{0};
};
