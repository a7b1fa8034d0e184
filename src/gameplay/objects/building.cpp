/*
 * Takes a building from hidden to site to finished and earning. OnEnable collects the cells
 * beneath it; Init then makes road updates drive CheckCells, which waits until those cells are
 * Internal. A building on record is restored as finished, while another is revealed and, unless
 * static, given a drop zone on the loop. SpawnEndBuilding records the completion and swaps the
 * site for the finished model, after which the work animation can start and stop.
 */
#include "gameplay/objects/building.h"

#include "engine/physics/physics.h"
#include "engine/pool/pool.h"
#include "engine/render/particle_system.h"
#include "frame/data/game_buildings_controller.h"
#include "gameplay/economy/upgrades_controller.h"
#include "gameplay/map/flicker.h"
#include "gameplay/map/grid_controller.h"
#include "gameplay/map/grid_object.h"
#include "gameplay/objects/drop_zone.h"
#include "gameplay/objects/fracture.h"
#include "gameplay/objects/pop_ups.h"
#include "gameplay/train/train_movement_controller.h"

using namespace engine;

namespace {

constexpr float kScale = 1.25f;
constexpr float kStaticScale = 1.7f;
constexpr float kRevealTime = 0.15f;
constexpr float kBurstLifetime = 2;
constexpr float kWorkLoopTime = 0.8f;
constexpr float kCoinTime = 0.64f;
constexpr float kCoinLifetime = 1.5f;

}  // namespace

void Building::Construct(GameBuildingsController& gameBuildingsController,
                         TrainMovementController& trainMovementController) {
    _gameBuildingsController = gameBuildingsController;
    _trainMovementController = trainMovementController;
}

void Building::Init() {
    gridController->OnRoadUpdated.Add(this, &Building::CheckCells);
    _isWorking = true;  // so that the finished building can be stopped, and start cold
    CheckCells();
}

void Building::CheckCells() {
    // Nothing is left to do once the building has shown up and isn't waiting for a drop zone. The
    // zone is requested only after the reveal, so road updates during that animation stop here as
    // well.
    if (_isSpawned && !_lacksDropZone) return;
    const GridObject* nearest = GridController::Nearest(gridController->MainRoad(), node.Position());
    // The extra 1 gives the search some slack: a nearest cell 2.5 away makes the radius 3.5.
    checkRadius = nearest ? glm::distance(nearest->node.Position(), node.Position()) + 1
                          : std::numeric_limits<float>::infinity();
    if (_lacksDropZone) return PlaceDropZone();
    const auto isInternal = [](const GridObject* cell) { return cell->type == GridObjectType::Internal; };
    // Even one that is on record waits for this: a changed level file may have moved it onto the rails.
    if (!std::ranges::all_of(_cellObjects, isInternal)) return;
    _isSpawned = true;
    IsOnRecord() ? Restore() : Reveal();
}

RoadChunk* Building::CheckForRoad() const {
    return RoadChunk::Nearest(node.Position(), checkRadius, roadsLayer);
}

void Building::SpawnEndBuilding() {
    // Recorded before the effect plays, so a game left midway restores the building as finished.
    // StopWorkAnimation, at the end of the coroutine, also needs the record.
    _gameBuildingsController->Buildings()[node.name] = 1;
    _gameBuildingsController->Save();
    for (std::size_t i = 1; i < node.ChildCount(); ++i) node.Child(i).SetActive(false);
    Pool::Despawn(_renderer->node);

    FractureController& effect = Pool::Spawn(_fractureController, {node.Position(), node.Rotation(), &node});
    effect.Animate();
    Pool::Despawn(effect.node, effect.MaxDuration());
    // Stops a run still waiting from an earlier call, which would otherwise spawn a second
    // finished model.
    _workCoroutine.Stop();
    _workCoroutine = StartRoutine(SpawnEndBuildingCoroutine(effect.MaxDuration()));
}

void Building::StartWorkAnimation() {
    if (_isWorking || !IsFinished() || !IsOnRecord()) return;
    _isWorking = true;
    _endBuildingFlicker->FlickMin();
    PlayWorkAnimation();
}

void Building::StopWorkAnimation() {
    if (!_isWorking || !IsFinished() || !IsOnRecord()) return;
    _isWorking = false;
    _endBuildingFlicker->FlickMax();
    // The pulse may be cut off at any size, so it is killed first and the scale is then brought
    // back to kScale.
    _scaleSequence.Kill();
    tween::Scale(node, kScale, 0.1f);
}

void Building::OnEnable() {
    for (const Collider* hit :
         Physics::BoxCast(node.Position(), _boxCollider->size / 2.0f, -node.Up(), _hitLayer)) {
        auto* cell = hit->node.Get<GridObject>();
        if (!cell) continue;
        _cellObjects.push_back(cell);
        // Lets the cell find its way back to the building that stands on it.
        cell->building = this;
    }
    for (Node* child : node.Children()) child->SetActive(false);
}

bool Building::IsOnRecord() const {
    return !_isStaticBuilding && _gameBuildingsController->Buildings().Contains(node.name);
}

void Building::Restore() {
    node.Child(0).SetActive(true);
    StartRoutine(SpawnEndBuildingCoroutine(0));
}

void Building::Reveal() {
    for (Node* child : node.Children()) child->SetActive(true);
    const Vec3 overshoot = _isStaticBuilding ? Vec3(2, 1.5f, 2) : Vec3(1.5f, 1.1f, 1.5f);
    tween::Scale(node, overshoot, kRevealTime).OnComplete(this, [this] {
        tween::Scale(node, _isStaticBuilding ? kStaticScale : kScale, kRevealTime);
        // The road may have moved on meanwhile, so the search radius is worked out again.
        _lacksDropZone = !_isStaticBuilding;
        CheckCells();
    });
}

// If it finds no cell, the next road update tries again.
void Building::PlaceDropZone() {
    const RoadChunk* piece = CheckForRoad();
    if (!piece) return;
    GridObject* cell = piece->BindedCell();
    // The nearest piece may lie on a cell that is taken or off the loop; then the nearest loop
    // cell without a zone is used.
    if (cell->dropZone || !cell->IsOnLoop()) {
        cell = GridController::Nearest(GridController::WithoutZone(gridController->Loop()), node.Position());
        if (!cell) return;
    }
    const Vec3 centre = cell->node.Position();
    // Half a unit from the centre, on the side away from the building: with the centre at the
    // origin and the building at {3, 0, 0}, the zone lands at {-0.5, 0.25, 0}.
    auto& zone = Pool::Spawn(_dropZone, {centre + 0.25f * kUp - 0.5f * Normalized(node.Position() - centre)});
    zone.Init(node, *_itemStack, *_progressText, *this, *_trainMovementController, _totalResourceNumber);
    // Marks the cell as taken, so that the test above turns other buildings away from it.
    cell->dropZone = zone;
    zone.node.SetParent(&cell->node);
    _lacksDropZone = false;
}

Routine Building::SpawnEndBuildingCoroutine(float delay) {
    co_await Seconds(delay);
    Pool::SpawnFor(kBurstLifetime, _buildParticle, {node.Position()});
    _endBuildingFlicker = Pool::Spawn(_endBuilding, {node.Position(), node.Rotation(), &node});
    // Must follow the assignment above, which makes IsFinished true. Otherwise the call would do
    // nothing, _isWorking would stay true from Init, and StartWorkAnimation would refuse to run.
    // It also sets the scale of a restored building, which skips Reveal.
    StopWorkAnimation();
}

void Building::PlayWorkAnimation() {
    const Tween pulse = tween::Scale(node, {0.05f, -0.05f, 0.05f}, kWorkLoopTime);
    _scaleSequence = Sequence(this)
                         .InsertCallback(kCoinTime, [this] { SpawnCoin(); })
                         .Insert(0, pulse.SetRelative().SetEase(_scaleAnimationCurve))
                         .SetLoops(kForever);
}

void Building::SpawnCoin() {
    // This coin is only for show; the call below does the crediting. It lasts 1.5 s against a 0.8
    // s loop, so two can be visible at once.
    Pool::SpawnFor(kCoinLifetime, _coin, {node.Position()});
    _upgradesController->AddCoins();
}
