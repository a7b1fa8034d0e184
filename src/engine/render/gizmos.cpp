/*
 * Draws each stored box as twelve thin, flat-coloured bars, all of them instances of one unit cube
 * that Awake builds. Each bar is that cube moved to an edge's middle and stretched along its axis.
 */
#include "engine/render/gizmos.h"

#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr float kWireWidth = 0.04f;

// Calls `visit` with the middle of each of a unit cube's twelve edges, and the axis that the edge runs along.
template <class Visitor>
void ForEachEdge(Visitor visit) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec2 side : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            Vec3 middle(0);
            // The edge's own axis stays 0. Axis 1 with side (-1, 1) gives (0.5, 0, -0.5).
            middle[(axis + 1) % 3] = side.x / 2;
            middle[(axis + 2) % 3] = side.y / 2;
            visit(middle, axis);
        }
    }
}

MeshPtr UnitCube() {
    auto cube = std::make_shared<Mesh>();
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 choose x, y and z, so corner 5 is (0.5, -0.5, 0.5). The index table
        // relies on this numbering.
        const Vec3 position = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f;
        cube->vertices.push_back({position, Normalized(position), kOne});
    }
    cube->indices = {0, 2, 3, 0, 3, 1, 5, 7, 6, 5, 6, 4, 4, 6, 2, 4, 2, 0,
                     1, 3, 7, 1, 7, 5, 2, 6, 7, 2, 7, 3, 4, 0, 1, 4, 1, 5};
    cube->Finish();
    return cube;
}

}  // namespace

void Gizmos::Awake() {
    mesh = UnitCube();
}

void Gizmos::Draw(DrawList& list) const {
    Material material;
    material.shader = Shader::Flat;
    for (const WireBox& box : _boxes) {
        material.color = box.color;
        ForEachEdge([&](Vec3 middle, int axis) {
            Vec3 size(kWireWidth);
            // The added width closes the corners: an edge of 2 becomes 2.04.
            size[axis] += box.bounds.size[axis];
            list.Add(*mesh, 0, material,
                     PoseMatrix(box.bounds.center + middle * box.bounds.size, kNoRotation, size));
        });
    }
}

}  // namespace engine
