#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/tween/ease.h"
#include "gameplay/fwd.h"
#include "gameplay/objects/resource_type.h"

// Something beside the road that the blades wear down, stage by stage, into parts. One without stages pays
// coins instead. Once it is used up and the train has passed, it frees its cell.
class Resource : public engine::Component {
public:
    float MaxScale = 1;
    float MinScale = 1;
    float MaxRandomRotation = 0;
    float MinRandomROtation = 0;
    ResourceType type = ResourceType::None;
    engine::Ref<ResourcesCollider> resourcesCollider;
    engine::Ref<engine::Node> _visualsTransform;
    GridObject* cellObject = nullptr;
    float checkRadius = 1;  // of the search for a road piece to throw parts onto
    engine::LayerMask roadsLayer = 0;
    std::vector<engine::Ref<Flicker>> _cells;  // the stages, in the order shown
    int _hitNumberToDestroyCell = 2;
    engine::Template<engine::ParticleSystem> _poofParticle;
    engine::Curve _scaleAnimationCurve;
    engine::Template<ResourcePart> _resourcePartPrefab;
    int _spawnResourcePartNumber = 2;
    engine::Template<Coin> _coin;
    ChannelPtr _rebuildRoadEvent;
    ChannelPtr _upgradeAddEvent;

    void Construct(TrainStatsController& trainStatsController);
    // For laying a level out: binds it to its cell and varies its size and turn.
    void Spawn(GridObject& cell);

    ResourceType Type() const { return type; }
    bool IsUsedUp() const { return _cellIndex >= _cells.size(); }

    virtual void TakeHit();
    // The tail has passed: if it is used up, it leaves as soon as the train is far enough away.
    void CheckDistance();
    void StopCheckDistance() { _poll.Stop(); }

protected:
    void OnDisable() override;
    void Start() override;

private:
    void OnEnable() override;
    void HitStage();
    void PayOut();
    void Scale();
    void Poof() const;
    RoadChunk* CheckForRoad() const;
    void SpawnResourcePart(const RoadChunk& piece);
    bool IsTrainGone() const;
    engine::Routine LeaveBehindTrain();

    engine::Ref<TrainStatsController> _trainStatsController;
    int _hitNumber = 0;
    std::size_t _cellIndex = 0;
    engine::RoutineHandle _poll;
};

// The trigger on a child of a resource through which each passing carriage hits it once.
class ResourcesCollider : public engine::Component {
public:
    engine::Ref<Resource> BindedResource;
    std::shared_ptr<class VectorEventChannelSO> _placeRebuilderEvent;  // never raised

    // Lets agents walk over the resource's cell.
    void DisableObstacle();

private:
    void OnValidate() override;
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<CarriageMovement> _lastCarriageMovementAttacked;
    engine::Ref<engine::NavObstacle> _obstacle;
};
