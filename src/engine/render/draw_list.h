#pragma once

#include <array>
#include <map>
#include <tuple>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

// What the camera sees in one frame, culled and gathered into instanced batches.
class DrawList {
public:
    struct Instance {
        std::array<Vec4, 3> rows;  // of the world matrix
        Color color;
        Color secondColor;
        Vec4 parameters;
    };

    // One draw call.
    struct Batch {
        const Mesh* mesh;
        std::size_t subMesh;
        Shader shader;
        bool transparent;
        bool castsShadows;
        std::vector<Instance> instances;
    };

    // Gathers every enabled renderer. Batches come in drawing order: opaque, then transparent, then puffs.
    explicit DrawList(const Camera& camera);

    const std::vector<Batch>& Batches() const { return _batches; }

    // For renderers. A shadow caster counts as visible a little way outside the view.
    bool IsVisible(const Bounds& localBounds, const Mat4& world, bool castsShadows = false) const;
    // The instance has the material's values, and may be changed until the next call.
    Instance& Add(const Mesh& mesh, std::size_t subMesh, const Material& material, const Mat4& world,
                  bool castsShadows = false);

private:
    using Key = std::tuple<std::uint32_t, std::size_t, Shader, bool, bool>;

    std::array<Vec4, 6> _frustum{};
    std::vector<Batch> _batches;
    std::map<Key, std::size_t> _batchIndices;
};

}  // namespace engine
