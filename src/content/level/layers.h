#pragma once

#include "engine/physics/collider.h"

// Zones touch only the head, so a train stopped with its head in one unloads however long it is. Resources
// touch only carriages; parts and zombies touch the whole train.
namespace content::layers {

inline constexpr engine::LayerMask kCell = 1 << 1;
inline constexpr engine::LayerMask kRoad = 1 << 2;
inline constexpr engine::LayerMask kHead = 1 << 3;
inline constexpr engine::LayerMask kCarriage = 1 << 4;
inline constexpr engine::LayerMask kTrigger = 1 << 5;  // whatever waits for the train
inline constexpr engine::LayerMask kTrain = kHead | kCarriage;

inline engine::SphereCollider& AddSphere(engine::Node& node, float radius, engine::LayerMask layer,
                                         engine::LayerMask touches = 0) {
    auto& sphere = node.Add<engine::SphereCollider>();
    sphere.radius = radius;
    sphere.layer = layer;
    sphere.touches = touches;
    return sphere;
}

}  // namespace content::layers
