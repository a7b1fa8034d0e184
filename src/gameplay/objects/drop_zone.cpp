/*
 * Empties the train's stack into a zone and turns the landed parts into fuel or building progress.
 * Open subscribes the zone to the train's release event; on release, SellItems takes parts off the
 * stack and schedules their throws in one sequence. A landing raises OnDropResource and then calls
 * the virtual UpdateUI, where the fuel post and the building zone differ. The use number kept by
 * Open ties a landing to the use in which its part was thrown.
 */
#include "gameplay/objects/drop_zone.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/pool/pool.h"
#include "engine/ui/graphics.h"
#include "gameplay/map/grid_object.h"
#include "gameplay/objects/building.h"
#include "gameplay/objects/heater.h"
#include "gameplay/objects/motions.h"
#include "gameplay/objects/resource_part.h"
#include "gameplay/train/item_stack.h"
#include "gameplay/train/train_movement_controller.h"

using namespace engine;

namespace {

constexpr float kBatchInterval = 0.125f;
constexpr float kThrowHeight = 2.5f;
constexpr float kThrowTime = 0.4f;

Tween Tumble(Node& part) {
    const auto angle = [] { return Random().Range(0.0f, 360.0f); };
    return tween::RotateBy(part, Vec3{angle(), angle(), angle()}, kThrowTime);
}

}  // namespace

void DropZone::Init(Heater& heater, TrainMovementController& trainMovementController) {
    _heater = heater;
    Open(trainMovementController);
}

void DropZone::StartGather() {
    if (_isInZone) SellItems();
}

void DropZone::SellItems() {
    CalculateIterations();
    const Sequence unload(this);
    for (int batch = 0; batch < _iterations && !_itemStack->IsEmpty(); ++batch) {
        // Batch 3 starts at 0.375 s. A throw lasts 0.4 s, so several batches are in the air
        // together.
        const float time = static_cast<float>(batch) * kBatchInterval;
        for (int i = 0; i < BatchSize() && !_itemStack->IsEmpty(); ++i) {
            ResourcePart& part = *_itemStack->GetItems().back();
            // Removed now, not on landing: the emptiness checks of both loops rely on it, and the
            // next pass must find another part at the back.
            _itemStack->RemoveItem(part);
            unload.Insert(time, Tumble(part.node));
            unload.Insert(time, Throw(part));
        }
    }
}

void DropZone::ScaleResourcePart(Vec3 oldLocalPosition) {
    _vanishing = motions::Reappear(node, oldLocalPosition);
}

void DropZone::Open(TrainMovementController& trainMovementController) {
    ++_uses;
    // A reused zone may have been put away with the train still inside.
    _isInZone = false;
    _trainMovementController = trainMovementController;
    trainMovementController.OnReleaseEvent.Add(this, &DropZone::StartGather);
}

void DropZone::SetIterationsFor(int missing) {
    // With a layer of 2 by 3, 50 missing parts give 50 / 6 + 1 = 9 batches, or up to 54 parts.
    // Nothing missing still gives one batch. The layer must not be empty, since its size is the
    // divisor.
    _iterations = missing / BatchSize() + 1;
}

void DropZone::OnDisable() {
    if (_trainMovementController)
        _trainMovementController->OnReleaseEvent.Remove(this, &DropZone::StartGather);
}

void DropZone::CalculateIterations() {
    SetIterationsFor(Heater::kMostFuel - _heater->FuelAmount());
}

void DropZone::UpdateUI() {
    _heater->AddFuel();
}

void DropZone::SetInZone(bool inZone) {
    _isInZone = inZone;
    // A zone that is vanishing must get to its new cell; cut short, it would stay off the road.
    if (!_vanishing.IsActive()) motions::ResizeZone(node, Vec3(inZone ? _maxScale : _minScale));
}

int DropZone::BatchSize() const {
    const Vector2Int layer = _itemStack->StackModeCapacityMatrix();
    return layer.x * layer.y;
}

Tween DropZone::Throw(ResourcePart& part) {
    const Vec3 landing = motions::Scatter(_dropPointTransform->Position(), _randomPositionVector);
    return tween::Jump(part.node, landing, kThrowHeight, kThrowTime)
        .OnComplete(this, [this, &part, use = _uses] {
            // A part thrown in use 3 that lands in use 4 earns nothing, but still goes back to the
            // pool.
            if (use == _uses) {
                // Raised before the credit, because UpdateUI may send this zone back to the pool.
                OnDropResource.Raise();
                UpdateUI();
            }
            Pool::Despawn(part.node);
        });
}

void DropZoneBuilding::Init(Node& dropPointTransform, ItemStack& itemStack, Text& progressText,
                            Building& building, TrainMovementController& trainMovementController,
                            int totalResourceNumber) {
    _totalResourceNumber = totalResourceNumber;
    _currentResourceNumber = 0;
    _dropPointTransform = dropPointTransform;
    _itemStack = itemStack;
    _progressText = progressText;
    _building = building;
    ShowProgress();
    Open(trainMovementController);
}

void DropZoneBuilding::UpdateUI() {
    // Surplus parts of the last batch stop at the first test, so the count can't pass the total
    // and the building is spawned once per use.
    if (MissingParts() > 0 && ++_currentResourceNumber == _totalResourceNumber) {
        _building->SpawnEndBuilding();
        if (auto* cell = node.GetInParent<GridObject>()) cell->dropZone = nullptr;
        Pool::Despawn(node);
    }
    ShowProgress();
}

void DropZoneBuilding::ShowProgress() {
    _progressText->text = fmt::format("{} / {}", _currentResourceNumber, _totalResourceNumber);
}
