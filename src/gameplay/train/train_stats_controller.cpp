/*
 * Builds the train from the saved levels, then lengthens, merges and speeds it up as the upgrade
 * channels ask. Construct must run before Init, which reads the save. A merge is spread over time:
 * MergeCarriage closes the gate _mergeCompleted and starts the slides, and CompleteMerge swaps the
 * pair for one carriage, opens the gate and saves. The load's read-out runs apart from this, on a
 * tween of its own.
 */
#include "gameplay/train/train_stats_controller.h"

#include <fmt/format.h>

#include "engine/pool/pool.h"
#include "engine/render/particle_system.h"
#include "engine/ui/graphics.h"
#include "frame/data/game_upgrades_controller.h"
#include "frame/helpers/event_channels.h"
#include "gameplay/map/flicker.h"
#include "gameplay/map/grid_controller.h"
#include "gameplay/train/carriage_movement.h"
#include "gameplay/train/item_stack.h"
#include "gameplay/train/train_movement_controller.h"

using namespace engine;
using SaveLoadSystem::kHighestCarriageLevel;

namespace {

// The add channel's listener, of the two forms.
constexpr void (TrainStatsController::*kAddCarriage)() = &TrainStatsController::AddCarriage;

constexpr float kSpeedStep = 0.5f;
constexpr float kPulseScale = 1.2f;
constexpr float kArrivalTime = 0.15f;
constexpr float kArrivalScale = 0.7f;
constexpr float kPoofLifetime = 1;
constexpr float kMergeTime = 0.2f;
constexpr float kCloseUpTime = 0.3f;
constexpr float kCountTime = 1;

Tween SlideTo(Node& carriage, const Node& target, float duration) {
    tween::Rotate(carriage, target.Euler(), duration);
    return tween::Move(carriage, target.Position(), duration);
}

}  // namespace

void TrainStatsController::Construct(GameUpgradesController& gameUpgradesController,
                                     TrainMovementController& trainMovementController) {
    _gameUpgradesController = gameUpgradesController;
    _trainMovementController = trainMovementController;
}

void TrainStatsController::Init() {
    // This form of AddCarriage must not save: SaveCarriages clears the very map that is being
    // walked here.
    for (const auto& entry : _gameUpgradesController->Carriages()) AddCarriage(entry.second);
}

void TrainStatsController::AddCarriage() {
    PlaceCarriage(_carriageMovementPrefab, 1);
    SaveCarriages();
}

void TrainStatsController::AddCarriage(int level) {
    // Levels count from 1 and the list from 0, so level 3 takes entry 2. Level 0 would wrap round
    // to a huge index, and at() throws.
    PlaceCarriage(_carriageMovementPrefabs.at(static_cast<std::size_t>(level) - 1), level);
}

void TrainStatsController::MergeCarriage() {
    const auto first = FindPair();
    if (!first) return;
    // From here until CompleteMerge, FindPair finds nothing, so a second request during the slide
    // is ignored.
    _mergeCompleted = false;
    // A carriage that is still arriving lands now, or the slides would leave its neighbours in the air.
    for (std::size_t i = *first; i < carriages.size(); ++i) tween::Kill(carriages[i]->node, true);

    Node& second = carriages[*first + 1]->node;
    tween::Scale(second, 0.5f, kMergeTime);
    // The index stays right during the slide: new carriages join at the back, and no other merge
    // can start.
    SlideTo(second, carriages[*first]->node, kMergeTime).OnComplete(this, [this, first] {
        CompleteMerge(*first);
    });
    CloseUpFrom(*first);
}

void TrainStatsController::CanMergeCarriage() {
    canMerge = FindPair().has_value();
}

void TrainStatsController::SaveCarriages() {
    auto& saved = _gameUpgradesController->Carriages();
    // The keys are places in the chain. Without clearing, a chain that a merge has shortened would
    // leave its old last entry behind.
    saved.Clear();
    for (std::size_t i = 0; i < carriages.size(); ++i)
        saved[static_cast<int>(i)] = carriages[i]->carriageLevel;
    if (!carriages.empty()) _gameUpgradesController->Save();
}

float TrainStatsController::Speed() const {
    return _gameUpgradesController->Speed();
}

void TrainStatsController::IncreaseSpeed() {
    // At the top speed nothing changes or is saved, but the pulse, flicker and particles below
    // still play.
    if (Speed() < _maxSpeed) {
        _gameUpgradesController->SetSpeed(Speed() + kSpeedStep);
        _gameUpgradesController->Save();
    }
    // A pulse springs back to where it began, so one that began in the middle of another would stay big.
    tween::Kill(*_mainTrainTransform, true);
    tween::Scale(*_mainTrainTransform, kPulseScale, 0.2f).SetEase(_increaseSpeedAnimationCurve);
    _mainTrainFlicker->Flick();
    _trainParticle->Play();
}

void TrainStatsController::ChangeUI() {
    // Two counts running at once would both write the read-out.
    _increaseItemStackTween.Kill();
    // Counting down from full, the first steps may still round to the capacity. Shown again, it would turn
    // the bar red with nothing to turn it back.
    const auto step = [this](int count) {
        if (count != _itemStack->Capacity() || _itemStack->IsFull()) SetTempItemStackCount(count);
    };
    _increaseItemStackTween = tween::Int(
        this, [this] { return _tempItemStackCount; }, step, _itemStack->Count(), kCountTime);
    // The stack may have changed since the tween took its goal, so the last value is read afresh.
    _increaseItemStackTween.OnComplete(this, [this] { SetTempItemStackCount(_itemStack->Count()); });
}

void TrainStatsController::SetTempItemStackCount(int count) {
    const int capacity = _itemStack->Capacity();
    _tempItemStackCount = count;
    // A capacity of 0 must not become a divisor.
    _capacityFillImage->fillAmount = static_cast<float>(count) / static_cast<float>(std::max(capacity, 1));
    _capacityTMP->text = count == capacity ? "MAX" : fmt::format("CAPACITY {} / {}", count, capacity);
    // Raised on each call with a full count, not just on the change, so listeners must bear
    // repeats.
    if (count == capacity) OnFullItemStack.Raise();
}

void TrainStatsController::OnEnable() {
    _upgradeAddEvent->AddEventListener(this, kAddCarriage);
    _upgradeMergeEvent->AddEventListener(this, &TrainStatsController::MergeCarriage);
    _upgradeSpeedEvent->AddEventListener(this, &TrainStatsController::IncreaseSpeed);
}

void TrainStatsController::OnDisable() {
    _upgradeAddEvent->RemoveEventListener(this, kAddCarriage);
    _upgradeMergeEvent->RemoveEventListener(this, &TrainStatsController::MergeCarriage);
    _upgradeSpeedEvent->RemoveEventListener(this, &TrainStatsController::IncreaseSpeed);
}

void TrainStatsController::PlaceCarriage(const Template<CarriageMovement>& prefab, int level) {
    if (carriages.size() >= kMostCarriages) return;
    CarriageMovement& carriage = Pool::Spawn(prefab, {kUp, kNoRotation});
    carriage.Init(*_gridController, *_trainMovementController, *this);
    carriage.carriageLevel = level;
    // Both tweens have the carriage as their target, so neither outlasts its return to the pool.
    _spawnSequence = tween::LocalMoveY(carriage.node, 0, kArrivalTime).OnComplete(this, [this, &carriage] {
        Pool::SpawnFor(kPoofLifetime, _poofParticle, {carriage.node.Position() + kUp * 0.5f});
        tween::Scale(carriage.node, kArrivalScale, kArrivalTime).SetEase(_scaleCarriageAnimationCurve);
    });
    carriages.emplace_back(carriage);
}

// The index of the first carriage of the pair that a merge would take now.
std::optional<std::size_t> TrainStatsController::FindPair() const {
    // Levels 1, 2, 2, 2 give index 1. A pair of the highest level is passed over, as there is no
    // level above it to become.
    for (std::size_t i = 0; _mergeCompleted && i + 1 < carriages.size(); ++i) {
        const int level = carriages[i]->carriageLevel;
        if (level < kHighestCarriageLevel && level == carriages[i + 1]->carriageLevel) return i;
    }
    return std::nullopt;
}

void TrainStatsController::CloseUpFrom(std::size_t first) {
    // Goes from the back forwards, so that each carriage takes the step of the one ahead before
    // that one gets a new step. With first = 0, steps -1, -2, -3, -4 become -1, -1, -2, -3; the
    // other way round, they would all end on -1. The chain must not be empty, or size() - 1 would
    // wrap round.
    for (std::size_t i = carriages.size() - 1; i > first; --i) {
        SlideTo(carriages[i]->node, carriages[i - 1]->node, kCloseUpTime);
        carriages[i]->TakeCellOf(*carriages[i - 1]);
    }
}

void TrainStatsController::CompleteMerge(std::size_t first) {
    CarriageMovement& front = *carriages[first];
    CarriageMovement& back = *carriages[first + 1];
    // The list starts at level 1, so the front's level, used as an index, is already the next
    // level's entry: 2 picks level 3.
    CarriageMovement& merged =
        Pool::Spawn(_carriageMovementPrefabs.at(static_cast<std::size_t>(front.carriageLevel)),
                    {front.node.Position(), front.node.Rotation()});
    // Init is handed both old carriages, so they go back to the pool only after it.
    merged.Init(*_gridController, front, back, *_trainMovementController, *this);
    merged.carriageLevel = front.carriageLevel + 1;
    Pool::Despawn(back.node);
    Pool::Despawn(front.node);
    // Taking out the front moves the back into its place, where the merged one then replaces it:
    // front, back, C becomes back, C and then merged, C.
    carriages.erase(carriages.begin() + static_cast<std::ptrdiff_t>(first));
    carriages[first] = merged;

    tween::Scale(merged.node, kPulseScale, 0.1f).SetEase(_increaseSpeedAnimationCurve);
    merged.GetFlicker().Flick();
    // Set before the event, so that a listener asking about the next merge gets a true answer.
    _mergeCompleted = true;
    OnMerge.Raise();
    SaveCarriages();
}
