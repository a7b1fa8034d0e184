/*
 * Carries one part of the train from cell to cell on a quadratic Bézier curve. The fraction
 * travelled grows with the train's speed; at 1 the part moves on to the next step of the route it
 * shares with the others and fits a new curve to the cells around it. Join must come before
 * PlaceAtEnd, which reads the controllers it stores, and a curve must be fitted before the part is
 * set on it.
 */
#include "gameplay/train/train_movement.h"

#include "engine/core/random.h"
#include "engine/time/time.h"
#include "frame/helpers/extensions.h"
#include "gameplay/map/grid_controller.h"
#include "gameplay/map/grid_object.h"
#include "gameplay/train/train_movement_controller.h"
#include "gameplay/train/train_stats_controller.h"

using namespace engine;

namespace {

constexpr float kLookAhead = 0.001f;
constexpr float kLongestBendDelay = 0.5f;
constexpr float kStraightenTime = 0.1f;

}  // namespace

void TrainMovement::Init(TrainMovementController& controller, TrainStatsController& stats) {
    Join(controller, stats);
    PlaceAtEnd();
}

GridObject& TrainMovement::OccupiedCell() const {
    return _trainMovementController->route.At(_step);
}

RoadChunk* TrainMovement::OccupiedRoad() const {
    return OccupiedCell().RoadPrefab.Get();
}

void TrainMovement::MoveTrain() {
    distanceTime += Time::kFixedStep * _trainStatsController->Speed();
    SetPosition();
    if (distanceTime < 1) return;
    // The part already stands at the end of its curve, which is where the next one starts, so
    // going back to 0 makes no jump.
    distanceTime = 0;
    ++_step;
    UpdateIndexes();
}

void TrainMovement::SetPosition() {
    const Vec3 here = EvaluatePointPosition(distanceTime);
    // The height stays as it is, since an arriving carriage is still being lowered by its own
    // tween.
    node.SetPosition({here.x, node.Position().y, here.z});
    // Taken as a difference of the curve's own terms: far from the origin, two points this near each other
    // differ by little more than rounding, and the part would shiver.
    const float t = std::min(distanceTime, 1.0f);
    const float ahead = std::min(distanceTime + kLookAhead, 1.0f);
    // With t = 0.5 and ahead = 0.501 this mixes at 0.5005, which gives the exact direction from
    // the one point to the other. At the end of the curve both are 1, and the part keeps its last
    // heading.
    const Vec3 chord = glm::mix(_middlePoint - _pointA, _pointB - _middlePoint, (t + ahead) / 2);
    if (ahead > t) node.SetForward({chord.x, 0, chord.z});
}

Vec3 TrainMovement::EvaluatePointPosition(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    return glm::mix(glm::mix(_pointA, _middlePoint, t), glm::mix(_middlePoint, _pointB, t), t);
}

void TrainMovement::UpdateIndexes() {
    TrainRoute& route = _trainMovementController->route;
    _middlePoint = route.At(_step).node.Position();
    // Neighbouring cells share this halfway point: the end of one curve is the start of the next.
    _pointA = (_middlePoint + route.At(_step - 1).node.Position()) / 2.0f;
    _pointB = (_middlePoint + route.At(_step + 1).node.Position()) / 2.0f;
}

void TrainMovement::TakeCellOf(const TrainMovement& other) {
    _step = other._step;
    UpdateIndexes();
}

// The random delay keeps the parts from swaying in unison.
void TrainMovement::StartRotateTween() {
    tween::LocalRotate(*_rotationTarget, _rotation, _rotationDuration)
        .SetRelative()
        .SetEase(_bendAnimationCurve)
        .SetLoops(kForever)
        .SetDelay(Random().Range(0.0f, kLongestBendDelay));
}

void TrainMovement::EndRotateTween() {
    // The sway loops for ever, so it has to go before the part can be straightened.
    tween::Kill(*_rotationTarget);
    tween::LocalRotate(*_rotationTarget, Extensions::WithZ(_rotationTarget->LocalEuler(), 0),
                       kStraightenTime);
}

void TrainMovement::OnDisable() {
    if (!_trainMovementController) return;
    _trainMovementController->OnTouchEvent.Remove(this, &TrainMovement::StartRotateTween);
    _trainMovementController->OnReleaseEvent.Remove(this, &TrainMovement::EndRotateTween);
    std::erase(_trainMovementController->trainMovements, this);
    EndRotateTween();
}

void TrainMovement::Join(TrainMovementController& controller, TrainStatsController& stats) {
    _trainMovementController = controller;
    _trainStatsController = stats;
    if (stats.lastCarriageMovement) distanceTime = stats.lastCarriageMovement->distanceTime;
    isLastCarriage = false;
    controller.OnTouchEvent.Add(this, &TrainMovement::StartRotateTween);
    controller.OnReleaseEvent.Add(this, &TrainMovement::EndRotateTween);
    controller.trainMovements.emplace_back(this);
}

void TrainMovement::PlaceAtEnd() {
    const Ref<TrainMovement> tail = _trainStatsController->lastCarriageMovement;
    if (!tail) _trainMovementController->route.StartAt(*_gridController->StartOfRoad());
    // The first part is on step 0, and those behind it on -1, -2 and so on.
    _step = tail ? tail->_step - 1 : 0;
    UpdateIndexes();
    SetPosition();
    BecomeTail();
}

void TrainMovement::BecomeTail() {
    Ref<TrainMovement>& tail = _trainStatsController->lastCarriageMovement;
    if (tail) tail->isLastCarriage = false;
    tail = this;
    isLastCarriage = true;
}
