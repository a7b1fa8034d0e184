#pragma once

#include "engine/scene/component.h"
#include "gameplay/fwd.h"

// One unit of cargo. It lies on a road cell until the train touches it with room to spare.
class ResourcePart : public engine::Component {
public:
    // Set by the resource that throws it. Without it the part is never picked up.
    engine::Ref<TrainStatsController> _trainStatsController;

    // It has been moved to another cell: it shrinks away and shows up at that place on it.
    void ScaleResourcePart(engine::Vec3 oldLocalPosition);

private:
    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::Collider> _collider;
};
