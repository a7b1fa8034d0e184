/*
 * Turns the passing of carriages into hits on a resource, and hits into parts or coins. The
 * collider's trigger calls TakeHit, which either wears down the current stage and throws parts
 * onto a nearby road cell, or pays out once. When the last carriage leaves the trigger,
 * CheckDistance starts a poll if the resource is used up. Once the train's tail is far enough
 * away, the poll frees the cell, announces the change and destroys the resource.
 */
#include "gameplay/objects/resource.h"

#include "engine/core/random.h"
#include "engine/navigation/navigation.h"
#include "engine/pool/pool.h"
#include "engine/render/particle_system.h"
#include "frame/helpers/event_channels.h"
#include "gameplay/economy/upgrades_controller.h"
#include "gameplay/map/flicker.h"
#include "gameplay/map/grid_controller.h"
#include "gameplay/map/grid_object.h"
#include "gameplay/objects/pop_ups.h"
#include "gameplay/objects/resource_part.h"
#include "gameplay/train/carriage_movement.h"
#include "gameplay/train/train_stats_controller.h"

using namespace engine;

namespace {

constexpr float kPoofLifetime = 1.5f;
constexpr std::size_t kFullCell = 10;  // parts
constexpr float kThrowHeight = 2;
constexpr float kThrowTime = 0.4f;
constexpr float kThrowScatter = 0.5f;
constexpr int kPayOutCoins = 5;
constexpr float kCoinInterval = 0.1f;
constexpr float kCoinLifetime = 2;
constexpr float kPollInterval = 0.05f;
constexpr float kLeaveDistance = 7;

}  // namespace

void Resource::Construct(TrainStatsController& trainStatsController) {
    _trainStatsController = trainStatsController;
}

void Resource::Spawn(GridObject& cell) {
    cellObject = &cell;
    node.SetLocalScale(Random().Range(MinScale, MaxScale));
    const Vec3 tilt = node.LocalEuler();
    node.SetLocalEuler({tilt.x, Random().Range(MinRandomROtation, MaxRandomRotation), tilt.z});
}

void Resource::TakeHit() {
    // Tested first, because a resource without stages counts as used up from the start (0 >= 0).
    // Its visuals double as the mark that it hasn't paid yet: PayOut hides them, so later hits do
    // nothing.
    if (_cells.empty()) {
        if (_visualsTransform->IsActiveSelf()) PayOut();
    } else if (!IsUsedUp()) {
        HitStage();
    }
}

void Resource::CheckDistance() {
    // A poll already running is kept, so a second pass of the train doesn't start another.
    if (IsUsedUp() && !_poll.IsRunning()) _poll = StartRoutine(LeaveBehindTrain());
}

void Resource::OnDisable() {
    _upgradeAddEvent->RemoveEventListener(this, &Resource::StopCheckDistance);
    tween::Kill(node);
}

void Resource::Start() {
    for (std::size_t i = 0; i < _cells.size(); ++i) _cells[i]->node.SetActive(i == 0);
}

void Resource::OnEnable() {
    // The event stops a wait under way. It can begin again when the last carriage next leaves the
    // trigger.
    _upgradeAddEvent->AddEventListener(this, &Resource::StopCheckDistance);
}

void Resource::HitStage() {
    _cells[_cellIndex]->Flick();
    Scale();
    Poof();
    // With no road piece in range the hit still counts, but yields no parts.
    if (const RoadChunk* piece = CheckForRoad()) SpawnResourcePart(*piece);
    // With 2 hits to a stage and 3 stages, the sixth hit uses the resource up.
    if (++_hitNumber != _hitNumberToDestroyCell) return;

    _cells[_cellIndex++]->node.SetActive(false);
    // The index has just moved on and may be past the end, so this must come before the next stage
    // is looked up.
    if (IsUsedUp()) return resourcesCollider->DisableObstacle();
    _hitNumber = 0;
    _cells[_cellIndex]->node.SetActive(true);
    _cells[_cellIndex]->Flick();
    Scale();
}

void Resource::PayOut() {
    Poof();
    // The shop owns the burst, because a fast train may have the resource removed before the last coin.
    UpgradesController& shop = *cellObject->grid->upgradesController;
    const Sequence burst(&shop);
    for (int i = 0; i < kPayOutCoins; ++i) {
        // Coins come at 0, 0.1, 0.2, 0.3 and 0.4 s. The template and the position are copied now,
        // since the resource may be gone by the later ones.
        burst.InsertCallback(static_cast<float>(i) * kCoinInterval,
                             [&shop, coin = _coin, at = node.Position()] {
                                 Pool::SpawnFor(kCoinLifetime, coin, {at, kNoRotation});
                                 shop.AddCoins();
                             });
    }
    resourcesCollider->DisableObstacle();
    _visualsTransform->SetActive(false);
}

void Resource::Scale() {
    tween::Kill(*_visualsTransform, true);
    tween::Scale(*_visualsTransform, {0.6f, 1.4f, 0.6f}, 0.2f).SetEase(_scaleAnimationCurve);
}

void Resource::Poof() const {
    // The effect's own local position in its template serves as its offset from the resource.
    const Vec3 offset = _poofParticle.Prototype().node.LocalPosition();
    Pool::SpawnFor(kPoofLifetime, _poofParticle, {node.Position() + offset}).Play();
}

RoadChunk* Resource::CheckForRoad() const {
    return RoadChunk::Nearest(node.Position(), checkRadius, roadsLayer);
}

void Resource::SpawnResourcePart(const RoadChunk& piece) {
    GridObject& cell = *piece.BindedCell();
    // Checked once per hit, not per part: a cell with 9 parts still takes 2 more and ends with 11.
    if (cell.resourceParts.size() >= kFullCell) return;
    for (int i = 0; i < _spawnResourcePartNumber; ++i) {
        ResourcePart& part = Pool::Spawn(_resourcePartPrefab, {node.Position(), kNoRotation});
        const float x = Random().Range(-kThrowScatter, kThrowScatter);
        const float z = Random().Range(-kThrowScatter, kThrowScatter);
        // Where the piece rests: one that is still dropping in would leave the part hanging in the air.
        tween::Jump(part.node, cell.RoadPosition() + Vec3(x, 0, z), kThrowHeight, kThrowTime);
        tween::RotateBy(part.node, {0, Random().Range(0, 360), 0}, kThrowTime);
        cell.resourceParts.emplace_back(part);
        part.node.SetParent(&cell.node);
        part._trainStatsController = _trainStatsController;
    }
}

bool Resource::IsTrainGone() const {
    const auto& carriages = _trainStatsController->Carriages();
    // A train without carriages is measured from its lastCarriageMovement instead.
    const Node& tail =
        carriages.empty() ? _trainStatsController->lastCarriageMovement->node : carriages.back()->node;
    // Squares are compared to spare a root: the train is gone from a distance of 7, or 49 squared.
    return SqrDistance(tail.Position(), node.Position()) >= kLeaveDistance * kLeaveDistance;
}

Routine Resource::LeaveBehindTrain() {
    do {
        co_await Seconds(kPollInterval);
    } while (!IsTrainGone());
    // The cell is freed and the collider switched off before the event, so that listeners find the
    // place already clear. Destroying the node comes last, as the steps before it still use its
    // members.
    cellObject->RemoveResourceFromCell();
    resourcesCollider->node.SetActive(false);
    _rebuildRoadEvent->OnEventRaised();
    node.Destroy();
}

void ResourcesCollider::DisableObstacle() {
    _obstacle->SetEnabled(false);
}

void ResourcesCollider::OnValidate() {
    // The collider must sit directly under the node that holds the resource.
    BindedResource = node.Parent()->Get<Resource>();
}

void ResourcesCollider::Awake() {
    _obstacle = node.Get<NavObstacle>();
}

void ResourcesCollider::OnTriggerEnter(Collider& other) {
    auto* carriage = other.node.Get<CarriageMovement>();
    // Just the latest carriage is remembered. One that enters twice running hits once, but it can
    // hit again after another has been in.
    if (!carriage || _lastCarriageMovementAttacked == carriage) return;
    BindedResource->TakeHit();
    carriage->MoveBlade();
    _lastCarriageMovementAttacked = carriage;
}

void ResourcesCollider::OnTriggerExit(Collider& other) {
    const auto* carriage = other.node.Get<CarriageMovement>();
    // Other carriages leaving mean that the train is still passing. Forgetting the attacker at the
    // end lets a train with a single carriage hit again on its next pass.
    if (!carriage || !carriage->IsLastCarriage()) return;
    BindedResource->CheckDistance();
    _lastCarriageMovementAttacked = nullptr;
}
