/*
 * Moves one part from its road cell to the train's stack when the train touches it. OnEnable
 * readies the collider for the next pick-up.
 */
#include "gameplay/objects/resource_part.h"

#include "engine/physics/collider.h"
#include "gameplay/map/grid_object.h"
#include "gameplay/objects/motions.h"
#include "gameplay/train/item_stack.h"
#include "gameplay/train/train_movement.h"
#include "gameplay/train/train_stats_controller.h"

using namespace engine;

void ResourcePart::ScaleResourcePart(Vec3 oldLocalPosition) {
    motions::Reappear(node, oldLocalPosition);
}

void ResourcePart::Awake() {
    _collider = node.Get<Collider>();
}

void ResourcePart::OnEnable() {
    _collider->SetEnabled(true);
}

void ResourcePart::OnTriggerEnter(Collider& other) {
    if (!_trainStatsController || _trainStatsController->_itemStack->IsFull()) return;
    if (!other.node.Get<TrainMovement>()) return;
    _collider->SetEnabled(false);
    // This must come before Push, which reparents the node and so cuts its way up to the cell.
    if (auto* cell = node.GetInParent<GridObject>()) std::erase(cell->resourceParts, this);
    _trainStatsController->_itemStack->Push(*this);
}
