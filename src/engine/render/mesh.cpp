#include "engine/render/mesh.h"

namespace engine {

void Mesh::Finish() {
    if (subMeshes.empty()) subMeshes.push_back({0, indices.size()});
    Vec3 low = vertices.empty() ? kZero : vertices.front().position;
    Vec3 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    bounds = {(low + high) / 2.0f, high - low};
}

}  // namespace engine
