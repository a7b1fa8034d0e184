#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "gameplay/fwd.h"

// A place on the road where the train unloads when it stops. By itself it is the heater's fuel post.
class DropZone : public engine::Component {
public:
    engine::Ref<engine::Node> _dropPointTransform;
    engine::Ref<ItemStack> _itemStack;
    engine::Vec2 _randomPositionVector{-1, 1.1f};  // the range of the landings' scatter
    float _minScale = 1;
    float _maxScale = 1.25f;  // while the train is in it

    // A part has landed.
    engine::Event<> OnDropResource;

    void Init(Heater& heater, TrainMovementController& trainMovementController);

    bool IsInZone() const { return _isInZone; }
    void StartGather();
    // Takes all the parts off the stack at once, and throws them a layer at a time.
    void SellItems();
    // It has been moved to another cell: it shrinks away and shows up at that place on it.
    void ScaleResourcePart(engine::Vec3 oldLocalPosition);

protected:
    // Starts a new use of the zone. Parts still in the air from an earlier one no longer count.
    void Open(TrainMovementController& trainMovementController);
    // Enough batches for that many parts, and up to one more.
    void SetIterationsFor(int missing);

private:
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& /*other*/) override { SetInZone(true); }
    void OnTriggerExit(engine::Collider& /*other*/) override { SetInZone(false); }
    virtual void CalculateIterations();
    // Credits one part.
    virtual void UpdateUI();

    void SetInZone(bool inZone);
    int BatchSize() const;
    engine::Tween Throw(ResourcePart& part);

    engine::Ref<Heater> _heater;
    engine::Ref<TrainMovementController> _trainMovementController;
    bool _isInZone = false;
    int _iterations = 0;
    unsigned _uses = 0;
    engine::Tween _vanishing;
};

// The pooled zone of a building site. It goes back to the pool when the site has all its parts.
class DropZoneBuilding : public DropZone {
public:
    void Init(engine::Node& dropPointTransform, ItemStack& itemStack, engine::Text& progressText,
              Building& building, TrainMovementController& trainMovementController, int totalResourceNumber);

    int MissingParts() const { return _totalResourceNumber - _currentResourceNumber; }

private:
    void CalculateIterations() override { SetIterationsFor(MissingParts()); }
    void UpdateUI() override;
    void ShowProgress();

    int _currentResourceNumber = 0;
    int _totalResourceNumber = 50;
    engine::Ref<engine::Text> _progressText;
    engine::Ref<Building> _building;
};
