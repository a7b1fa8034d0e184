#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec3 color;
};

// Triangles, clockwise when seen from the front. A mesh doesn't change once it has been drawn.
struct Mesh : Object {
    enum class IndexFormat { UInt16, UInt32 };

    // A run of indices that takes one material.
    struct SubMesh {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    std::string name;
    std::vector<Vertex> vertices;
    std::vector<Vec2> uvs;  // none, or one for each vertex
    std::vector<std::uint32_t> indices;
    IndexFormat indexFormat = IndexFormat::UInt16;
    std::vector<SubMesh> subMeshes;
    Bounds bounds;

    // Computes the bounds and, if there are no submeshes, makes all indices one. Call it last.
    void Finish();
};

}  // namespace engine
