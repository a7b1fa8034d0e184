/*
 * Turns raw parts from the train into crafted ones. While the train is in the zone, StartGather
 * runs SellItems, which throws the stack's parts at the bench and then pushes finished ones back.
 * Each landing part raises the stock and may start CraftResource, which calls for the next batch
 * when it ends. _canCraft keeps the batches apart, and CheckUI reads it to choose what is shown.
 */
#include "gameplay/objects/workbench.h"

#include "engine/core/log.h"
#include "engine/pool/pool.h"
#include "engine/time/time.h"
#include "engine/ui/graphics.h"
#include "frame/helpers/event_channels.h"
#include "gameplay/map/grid_controller.h"
#include "gameplay/map/grid_object.h"
#include "gameplay/objects/motions.h"
#include "gameplay/objects/resource_part.h"
#include "gameplay/train/item_stack.h"

using namespace engine;

namespace {

constexpr std::size_t kCellsBeforeStart = 3;
constexpr float kThrowHeight = 2.5f;
constexpr float kThrowTime = 0.3f;
constexpr float kThrowInterval = 0.01f;

}  // namespace

void Workbench::SetResourceNumber(int number) {
    _resourceNumber = number;
    UpdateUI();
}

// Counts back from the end of the loop: with 20 cells it returns the one at index 17. The loop
// needs at least three cells, since the unsigned subtraction would wrap round below that.
GridObject& Workbench::RoadCell() const {
    const GridController::Cells& loop = _gridController->Loop();
    return *loop.at(loop.size() - kCellsBeforeStart);
}

void Workbench::StartGather() {
    if (!_isInZone) return;
    _unload.Stop();
    _unload = StartRoutine(SellItems());
}

void Workbench::SetParent() {
    _lastLocalPosition = node.LocalPosition();
    node.SetParent(&RoadCell().node);
    // From the second call on, the offset measured before the change of parent is put back, so the
    // bench sits at the same spot on its new cell.
    if (!std::exchange(_isFirstCheck, false)) node.SetLocalPosition(_lastLocalPosition);
}

void Workbench::UpdateUI() {
    _resourceNumberText->text = std::to_string(_craftedResources);
    CheckUI();
}

void Workbench::CheckUI() {
    const bool isAboutToCraft = _canCraft && _resourceNumber >= _resourceNumberToCraft;
    // Between two batches _canCraft is briefly true while stock remains. The images are then left
    // as they are, so they don't blink off before the next batch.
    if (!isAboutToCraft) {
        _backgroundImage->SetActive(!_canCraft);
        _fillImage->node.SetActive(!_canCraft);
    }
    _resourceNumberText->node.SetActive(_craftedResources > 0);
}

void Workbench::OnEnable() {
    _zeroInputEvent->AddEventListener(this, &Workbench::StartGather);
    _updateRoadEvent->AddEventListener(this, &Workbench::SetParent);
}

void Workbench::OnDisable() {
    _zeroInputEvent->RemoveEventListener(this, &Workbench::StartGather);
    _updateRoadEvent->RemoveEventListener(this, &Workbench::SetParent);
}

void Workbench::OnTriggerEnter(Collider& /*other*/) {
    _isInZone = true;
    motions::ResizeZone(*_zoneTransform, {3, 3, 1});
}

void Workbench::OnTriggerExit(Collider& /*other*/) {
    _isInZone = false;
    motions::ResizeZone(*_zoneTransform, {2.7f, 2.7f, 1});
    // Stopping during the throws also skips the hand-over below them, so crafted parts wait for a
    // later stop.
    _unload.Stop();
}

Routine Workbench::SellItems() {
    // The count is fixed up front, so parts that join the stack during the unload don't lengthen
    // it.
    const int count = _itemStack->Count();
    Log::Info(std::to_string(count));
    for (int i = 0; i < count && !_itemStack->IsEmpty(); ++i) {
        Node& part = _itemStack->Pop().node;
        tween::Jump(part, node.Position(), kThrowHeight, kThrowTime).OnComplete(this, [this, &part] {
            Pool::Despawn(part);
            // A part counts as stock only once it lands, and each landing may start a batch.
            SetResourceNumber(_resourceNumber + 1);
            CraftIfStocked();
        });
        co_await Seconds(kThrowInterval);
    }
    for (; _craftedResources > 0; --_craftedResources) {
        _itemStack->Push(_resourcePartPrefab.Instantiate({node.Position(), kNoRotation}));
    }
    UpdateUI();
}

Routine Workbench::CraftResource() {
    // Cleared before the stock changes, so that the UI update shows the progress images and
    // CraftIfStocked can't start a second batch alongside. With 5 in stock and 2 needed, batches
    // leave 3, then 1, and crafting rests.
    _canCraft = false;
    SetResourceNumber(_resourceNumber - _resourceNumberToCraft);
    while (_currentTimeToCraft < _timeToCraft) {
        _currentTimeToCraft += Time::Delta();
        _fillImage->fillAmount = _currentTimeToCraft / _timeToCraft;
        co_await Seconds(Time::Delta());
    }
    _canCraft = true;
    _currentTimeToCraft = 0;
    _fillImage->fillAmount = 0;
    ++_craftedResources;
    UpdateUI();
    CraftIfStocked();
}

void Workbench::CraftIfStocked() {
    if (_canCraft && _resourceNumber >= _resourceNumberToCraft) StartRoutine(CraftResource());
}
