#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "gameplay/fwd.h"

// Where the slots of a stack are: layer upon layer, each filled row by row.
struct Stack2DModeSO {
    engine::Vector2Int _capacityMatrix{3, 3};  // slots in a row along z, and rows along x
    engine::Vec3 _spaces{0.5f};

    engine::Vector2Int CapacityMatrix() const { return _capacityMatrix; }
    int SlotsInLayer() const { return _capacityMatrix.x * _capacityMatrix.y; }
    engine::Vec3 GetPosition(int count) const;
};

// The cargo on the train's back. Its node is the parent of the parts and the origin of their slots.
class ItemStack : public engine::Component {
public:
    using Items = std::vector<engine::Ref<ResourcePart>>;

    std::shared_ptr<const Stack2DModeSO> _stackMode;
    engine::Ref<engine::Node> _resourceHolderTransform;
    engine::Ref<Flicker> _flickerResourceHolder;
    engine::Ref<engine::ParticleSystem> _capacityParticle;
    engine::Curve _animationCurve;
    engine::Ref<TrainStatsController> _trainStatsController;
    engine::Ref<engine::Node> _overstack;  // glows round a full stack
    engine::Ref<engine::Renderer> _overstackFlick;
    engine::Ref<engine::Image> _resourceCapacityImage;
    engine::Ref<engine::Node> _resourceCapacity;
    engine::Color _resourceCapacityColor = engine::kWhite;
    ChannelPtr _upgradeCapacityEvent;
    int _maxCpacity = 200;

    void Construct(GameUpgradesController& gameUpgradesController);

    int Count() const { return static_cast<int>(_items.size()); }
    int Capacity() const;
    void SetCapacity(int count);
    bool IsEmpty() const { return _items.empty(); }
    bool IsFull() const { return Count() >= Capacity(); }
    // Of the whole layers of a full stack.
    float Height() const;
    engine::Vector2Int StackModeCapacityMatrix() const { return _stackMode->CapacityMatrix(); }
    // Bottom first.
    const Items& GetItems() const { return _items; }

    // The part counts at once and jumps to its slot. The capacity is the caller's to check.
    void Push(ResourcePart& item, engine::Vec3 rotation = engine::kZero);
    void Push(const Items& items);
    // Without the jump, and without a word to the read-out.
    void SimplePush(ResourcePart& item);
    void SimplePush(const Items& items);

    // The stack must not be empty.
    ResourcePart& Pop();
    // Closes the gap at once.
    void Remove(ResourcePart& item, bool isUnparent);
    // Leaves every part where it is.
    void RemoveItem(ResourcePart& item);
    // Forgets the parts; Clear also hides them.
    void RemoveAll() { _items.clear(); }
    void Clear();

    void IncreaseCapacity();
    void SetFullStackImage();

private:
    void OnEnable() override;
    void OnDisable() override;
    void TakeOut(ResourcePart& item);
    void ShowFullLook();
    void ResetFullLook();

    engine::Ref<GameUpgradesController> _gameUpgradesController;
    Items _items;
    engine::Tween _overstackSequence;
    engine::Tween _overstackImageSequence;
};
