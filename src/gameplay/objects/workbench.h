#pragma once

#include "engine/scene/template.h"
#include "gameplay/fwd.h"

// Takes the train's cargo, crafts it, and hands the crafted parts back at the train's next stop.
class Workbench : public engine::Component {
public:
    engine::Ref<GridController> _gridController;
    engine::Ref<engine::Node> _zoneTransform;
    engine::Template<ResourcePart> _resourcePartPrefab;
    engine::Ref<ItemStack> _itemStack;
    int _resourceNumber = 0;  // raw parts in stock
    int _resourceNumberToCraft = 1;
    int _craftedResources = 0;
    float _timeToCraft = 3;
    float _currentTimeToCraft = 0;
    engine::Ref<engine::Image> _fillImage;
    engine::Ref<engine::Node> _backgroundImage;
    engine::Ref<engine::Text> _resourceNumberText;
    ChannelPtr _zeroInputEvent;   // starts an unload
    ChannelPtr _updateRoadEvent;  // moves it with the road

    int ResourceNumber() const { return _resourceNumber; }
    void SetResourceNumber(int number);
    bool IsInZone() const { return _isInZone; }
    // The cell that it moves with.
    GridObject& RoadCell() const;

    void StartGather();
    void SetParent();
    void UpdateUI();
    void CheckUI();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { CheckUI(); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Routine SellItems();
    engine::Routine CraftResource();
    void CraftIfStocked();

    bool _isInZone = false;
    bool _isFirstCheck = true;
    bool _canCraft = true;
    engine::Vec3 _lastLocalPosition{0};
    engine::RoutineHandle _unload;
};
