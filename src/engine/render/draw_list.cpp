/*
 * Builds one frame's batches: derives six view planes from the camera, lets each enabled renderer
 * test its bounds and add instances, then sorts. The planes must be ready before the renderers
 * draw. Batch indices refer to the order before sorting, so instances are added only until then.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/render/renderer.h"

namespace engine {

DrawList::DrawList(const Camera& camera) {
    const Mat4 rows = glm::transpose(camera.ViewProjection());
    for (std::size_t i = 0; i < _frustum.size(); ++i) {
        const Vec4 row = rows[static_cast<int>(i / 2)];
        // Each pair shares a row: i = 3 gives the last row minus row 1. Dividing by the normal's
        // length makes the dot products below distances in world units.
        const Vec4 plane = i % 2 == 0 ? rows[3] + row : rows[3] - row;
        _frustum[i] = plane / glm::length(Vec3(plane));
    }
    for (const Renderer* renderer : Renderer::AllEnabled()) renderer->Draw(*this);

    // What lies on the ground hides some of it, and the ground is the dearest thing to shade.
    std::ranges::stable_sort(_batches, {}, [](const Batch& batch) {
        return std::tuple(batch.transparent, batch.shader, !batch.castsShadows);
    });
}

bool DrawList::IsVisible(const Bounds& localBounds, const Mat4& world, bool castsShadows) const {
    const Vec3 half = localBounds.size / 2.0f;
    // Half the size of the world-aligned box around the turned one: a unit half size turned 45
    // degrees about y gives 1.41 along x.
    const Vec3 extent = glm::abs(Vec3(world[0])) * half.x + glm::abs(Vec3(world[1])) * half.y +
                        glm::abs(Vec3(world[2])) * half.z;
    if (extent == kZero) return false;
    const Vec4 center = world * Vec4(localBounds.center, 1);
    // Widens the test by the caster's half height: one with 2 still counts 2 units farther outside
    // a plane.
    const float shadowLength = castsShadows ? extent.y : 0;
    return std::ranges::all_of(_frustum, [&](Vec4 plane) {
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extent) + shadowLength >= 0;
    });
}

DrawList::Instance& DrawList::Add(const Mesh& mesh, std::size_t subMesh, const Material& material,
                                  const Mat4& world, bool castsShadows) {
    castsShadows = castsShadows && !material.transparent;
    const Key key{mesh.Id().slot, subMesh, material.shader, material.transparent, castsShadows};
    // A new key gets the index that the push below fills.
    const auto [entry, isNew] = _batchIndices.try_emplace(key, _batches.size());
    if (isNew) _batches.push_back({&mesh, subMesh, material.shader, material.transparent, castsShadows, {}});
    const Mat4 rows = glm::transpose(world);
    auto& instances = _batches[entry->second].instances;
    instances.push_back(
        {{rows[0], rows[1], rows[2]}, material.color, material.secondColor, material.parameters});
    return instances.back();
}

}  // namespace engine
