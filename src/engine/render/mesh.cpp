/*
 * Completes a mesh from its vertices and indices; without vertices, the bounds are the default
 * ones.
 */
#include "engine/render/mesh.h"

namespace engine {

void Mesh::Finish() {
    if (subMeshes.empty()) subMeshes.push_back({0, indices.size()});
    Extent extent;
    for (const Vertex& vertex : vertices) extent.Include(vertex.position);
    bounds = vertices.empty() ? Bounds{} : Bounds{extent.Center(), extent.Size()};
}

}  // namespace engine
