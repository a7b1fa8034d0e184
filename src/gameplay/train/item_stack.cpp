/*
 * Keeps the train's parts in a list whose order decides their slots. Push, Pop and RemoveItem
 * change the list first, then have the stats controller refresh its read-out, and finally set the
 * full or normal look; the SimplePush pair and Remove leave out both. Capacity lives in the
 * upgrades controller, so Construct must run before anything that asks for it. The stats
 * controller's full-stack event turns the capacity image red, and ResetFullLook restores its
 * colour.
 */
#include "gameplay/train/item_stack.h"

#include "engine/render/particle_system.h"
#include "engine/ui/graphics.h"
#include "frame/data/game_upgrades_controller.h"
#include "frame/helpers/event_channels.h"
#include "gameplay/map/flicker.h"
#include "gameplay/objects/resource_part.h"
#include "gameplay/train/train_stats_controller.h"

using namespace engine;

namespace {

constexpr int kCapacityStep = 10;
constexpr float kJumpHeight = 2;
constexpr float kJumpTime = 0.4f;
constexpr float kOverlayHeadroom = 0.3f;
constexpr float kOverlayFadeTime = 0.75f;
constexpr float kIndicatorPulseTime = 0.15f;
constexpr float kResetTime = 0.1f;

}  // namespace

// Splits the index into layer, row and place. With 3 by 3 slots and a spacing of 0.5, index 14 is
// in layer 1 with 5 left over, so row 1, place 2, and the position is (0.5, 0.5, 1).
Vec3 Stack2DModeSO::GetPosition(int count) const {
    const int inLayer = count % SlotsInLayer();
    const Vector3Int slot(inLayer / _capacityMatrix.x, count / SlotsInLayer(), inLayer % _capacityMatrix.x);
    return _spaces * Vec3(slot);
}

void ItemStack::Construct(GameUpgradesController& gameUpgradesController) {
    _gameUpgradesController = gameUpgradesController;
}

int ItemStack::Capacity() const {
    return _gameUpgradesController->Capacity();
}

void ItemStack::SetCapacity(int count) {
    _gameUpgradesController->SetCapacity(count);
}

float ItemStack::Height() const {
    // The slot just past a full stack lies above its whole layers. A capacity of 25 with 9 to a
    // layer gives layer 2, which is 1.0 high at a spacing of 0.5.
    return _stackMode->GetPosition(Capacity()).y;
}

void ItemStack::Push(ResourcePart& item, Vec3 rotation) {
    // Tweens still running on the part would fight the jump, and one cut short may have left it at
    // an odd scale, hence the reset that follows.
    tween::Kill(item.node);
    item.node.SetLocalScale(1);
    item.node.SetParent(&node);
    // Count is read before the part is added, so it is the index of the first free slot.
    tween::LocalJump(item.node, _stackMode->GetPosition(Count()), kJumpHeight, kJumpTime)
        .SetEase(Ease::Linear);
    tween::LocalRotate(item.node, rotation, kJumpTime).SetEase(Ease::Linear);
    _items.emplace_back(item);
    _trainStatsController->ChangeUI();
    if (IsFull()) {
        ShowFullLook();
    } else {
        ResetFullLook();
    }
}

void ItemStack::Push(const Items& items) {
    for (const Ref<ResourcePart>& item : items) Push(*item);
}

void ItemStack::SimplePush(ResourcePart& item) {
    item.node.SetParent(&node);
    item.node.SetLocalScale(1);
    item.node.SetLocalPosition(_stackMode->GetPosition(Count()));
    item.node.SetLocalRotation(kNoRotation);
    _items.emplace_back(item);
}

void ItemStack::SimplePush(const Items& items) {
    for (const Ref<ResourcePart>& item : items) SimplePush(*item);
}

ResourcePart& ItemStack::Pop() {
    // Takes the newest part, from the top. On an empty list the index wraps round and at() throws.
    ResourcePart& item = *_items.at(_items.size() - 1);
    TakeOut(item);
    item.node.SetParent(nullptr);
    _trainStatsController->ChangeUI();
    if (!IsFull()) ResetFullLook();
    return item;
}

void ItemStack::Remove(ResourcePart& item, bool isUnparent) {
    TakeOut(item);
    if (isUnparent) item.node.SetParent(nullptr);
    int slot = 0;
    // Every part left is set to the slot of its new index: after index 2 goes, the old index 3
    // takes slot 2.
    for (const Ref<ResourcePart>& other : _items)
        other->node.SetLocalPosition(_stackMode->GetPosition(slot++));
}

void ItemStack::RemoveItem(ResourcePart& item) {
    TakeOut(item);
    _trainStatsController->ChangeUI();
    ResetFullLook();
}

void ItemStack::Clear() {
    // The list is emptied before the parts are touched, so whatever reacts to their being hidden
    // already sees an empty stack.
    for (const Ref<ResourcePart>& item : std::exchange(_items, {})) {
        item->node.SetParent(nullptr);
        item->node.SetActive(false);
    }
}

void ItemStack::IncreaseCapacity() {
    if (Capacity() < _maxCpacity) {
        SetCapacity(Capacity() + kCapacityStep);
        _gameUpgradesController->Save();
    }
    // A pulse from a quick earlier upgrade may still be running and would overlap this one.
    tween::Kill(*_resourceHolderTransform, true);
    tween::Scale(*_resourceHolderTransform, 1.2f, 0.2f).SetEase(_animationCurve);
    _flickerResourceHolder->Flick();
    _trainStatsController->ChangeUI();
    // A stack holding more than its old capacity can be full even after the step, and then it
    // keeps the full look.
    if (IsFull()) return;
    ResetFullLook();
    _capacityParticle->Play();
}

void ItemStack::SetFullStackImage() {
    _resourceCapacityImage->color = {1, 0, 0, 1};
}

void ItemStack::OnEnable() {
    _upgradeCapacityEvent->AddEventListener(this, &ItemStack::IncreaseCapacity);
    _trainStatsController->OnFullItemStack.Add(this, &ItemStack::SetFullStackImage);
}

void ItemStack::OnDisable() {
    _upgradeCapacityEvent->RemoveEventListener(this, &ItemStack::IncreaseCapacity);
    _trainStatsController->OnFullItemStack.Remove(this, &ItemStack::SetFullStackImage);
    // These sequences loop for ever, so they have to be ended here.
    _overstackSequence.Kill();
    _overstackImageSequence.Kill();
}

void ItemStack::TakeOut(ResourcePart& item) {
    // It may still be on its way to its slot.
    if (std::erase(_items, &item) > 0) tween::Kill(item.node);
}

void ItemStack::ShowFullLook() {
    const Vec3 scale = _overstack->LocalScale();
    // Refitted on each call, since the capacity may have grown while the glow was running: a
    // height of 1.0 gives 1.3.
    _overstack->SetLocalScale({scale.x, Height() + kOverlayHeadroom, scale.z});
    // Each push onto a full stack comes here, and restarting the loops would make the glow
    // stutter.
    if (_overstackSequence.IsActive()) return;
    Material& overlay = _overstackFlick->OwnMaterial();
    _overstackSequence = Sequence(this)
                             .Append(tween::Fade(overlay, 0.5f, kOverlayFadeTime))
                             .Append(tween::Fade(overlay, 0, kOverlayFadeTime))
                             .SetLoops(kForever);
    _overstackImageSequence = Sequence(this)
                                  .Append(tween::Scale(*_resourceCapacity, 1.05f, kIndicatorPulseTime))
                                  .Append(tween::Scale(*_resourceCapacity, 1, kIndicatorPulseTime))
                                  .SetLoops(kForever);
}

void ItemStack::ResetFullLook() {
    // Restored even when no glow is running, because the event handler reddens the image
    // independently of the sequences.
    _resourceCapacityImage->color = _resourceCapacityColor;
    if (!_overstackSequence.IsActive()) return;
    _overstackSequence.Kill();
    // The loop may be cut at any point, so the overlay fades out from there, and the indicator
    // likewise returns to scale 1.
    tween::Fade(_overstackFlick->OwnMaterial(), 0, kResetTime);
    _overstackImageSequence.Kill();
    tween::Scale(*_resourceCapacity, 1, kResetTime);
}
