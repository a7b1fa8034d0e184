/*
 * Finds the road piece nearest to a point among overlapping colliders, comparing squared distances
 * between node positions, which order the same as distances without a root.
 */
#include "gameplay/map/road_chunk.h"

#include "engine/physics/physics.h"

using namespace engine;

RoadChunk* RoadChunk::Nearest(Vec3 point, float radius, LayerMask roadsLayer) {
    const std::vector<Collider*> near = Physics::OverlapSphere(point, radius, roadsLayer);
    const auto nearest = std::ranges::min_element(near, {}, [point](const Collider* collider) {
        return SqrDistance(collider->node.Position(), point);
    });
    return nearest == near.end() ? nullptr : (*nearest)->node.Get<RoadChunk>();
}
