/*
 * Bakes the meshes below a node into one mesh in that node's space. Combine gathers the renderers,
 * feeds each to a Merger, takes the finished mesh, gives it to the node's own renderer and only
 * then deals with the children. Merger collects the vertices in one run but the indices in groups
 * by material, and TakeMesh lays the groups out as submeshes in the same order in which Materials
 * lists them.
 */
#include "devtools/scaffolding/mesh_combiner.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

using namespace engine;

namespace {

constexpr std::size_t kMost16BitVertices = 65535;

// The triangles of one material.
struct Group {
    MaterialPtr material;
    std::vector<std::uint32_t> indices;
};

class Merger {
public:
    explicit Merger(bool keepMaterials) : _keepMaterials(keepMaterials) {}

    void Add(const MeshRenderer& source, const Mat4& transform) {
        const Mesh& from = *source.mesh;
        // Read before the vertices are added: after a first mesh of 4, index 0 of the next becomes
        // 4.
        const auto base = static_cast<std::uint32_t>(_mesh.vertices.size());
        AddVertices(from, transform);
        // A mirrored child would come out inside out.
        const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
        for (std::size_t sub = 0; sub < from.subMeshes.size(); ++sub) {
            // Looked up anew for each submesh, because adding a group may move the others in
            // memory. A submesh beyond the material list counts as having a null material.
            auto& indices = GroupOf(sub < source.materials.size() ? source.materials[sub] : nullptr).indices;
            const Mesh::SubMesh& run = from.subMeshes[sub];
            for (std::size_t i = 0; i < run.count; ++i) {
                // Reading the run backwards reverses the winding of its triangles: 0 1 2 3 4 5
                // becomes 5 4 3 2 1 0.
                indices.push_back(base + from.indices[run.first + (mirrored ? run.count - 1 - i : i)]);
            }
        }
    }

    // To be called once, since it moves the mesh out; the groups stay for Materials. Groups of 6
    // and 3 indices become the runs {0, 6} and {6, 3}.
    Mesh TakeMesh() {
        for (const Group& group : _groups) {
            _mesh.subMeshes.push_back({_mesh.indices.size(), group.indices.size()});
            _mesh.indices.insert(_mesh.indices.end(), group.indices.begin(), group.indices.end());
        }
        if (!_hasUVs) _mesh.uvs.clear();
        if (_mesh.vertices.size() > kMost16BitVertices) _mesh.indexFormat = Mesh::IndexFormat::UInt32;
        _mesh.Finish();
        return std::move(_mesh);
    }

    std::vector<MaterialPtr> Materials() const {
        std::vector<MaterialPtr> materials(_groups.size());
        std::ranges::transform(_groups, materials.begin(), &Group::material);
        return materials;
    }

private:
    void AddVertices(const Mesh& from, const Mat4& transform) {
        // The inverse transpose keeps normals perpendicular to stretched surfaces: doubling x
        // turns (1, 1, 0) into (0.5, 1, 0), before normalizing.
        const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(transform)));
        for (const Vertex& vertex : from.vertices) {
            _mesh.vertices.push_back({TransformPoint(transform, vertex.position),
                                      Normalized(forNormals * vertex.normal), vertex.color});
        }
        _hasUVs |= !from.uvs.empty();
        _mesh.uvs.insert(_mesh.uvs.end(), from.uvs.begin(), from.uvs.end());
        // Pads a mesh that has no UVs with zeros, so that uvs stays in step with vertices.
        _mesh.uvs.resize(_mesh.vertices.size(), Vec2(0));
    }

    Group& GroupOf(const MaterialPtr& material) {
        // Without keepMaterials, begin equals end just for the first submesh, which creates the
        // one group that takes all the rest.
        const auto found =
            _keepMaterials ? std::ranges::find(_groups, material, &Group::material) : _groups.begin();
        return found != _groups.end() ? *found : _groups.emplace_back(Group{material, {}});
    }

    bool _keepMaterials;
    bool _hasUVs = false;
    Mesh _mesh;
    std::vector<Group> _groups;
};

// Projects each vertex onto the side of the bounds that it faces most; the six sides share the unit square.
void ProjectUVs(Mesh& mesh) {
    constexpr float kThinnest = 1e-6f;
    constexpr Vec2 kSides{3, 2};
    mesh.uvs.clear();
    for (const Vertex& vertex : mesh.vertices) {
        const Vec3 facing = glm::abs(vertex.normal);
        const int axis = facing.x >= std::max(facing.y, facing.z) ? 0 : facing.y >= facing.z ? 1 : 2;
        // The lower limit keeps a flat mesh from dividing by zero.
        const Vec3 inside = (vertex.position - mesh.bounds.Min()) / glm::max(mesh.bounds.size, kThinnest);
        const Vec2 onSide = glm::clamp(Vec2(inside[(axis + 1) % 3], inside[(axis + 2) % 3]), 0.0f, 1.0f);
        // A normal of (0, -1, 0) picks column 1 and row 1; the middle of that side, (0.5, 0.5),
        // lands at (0.5, 0.75).
        mesh.uvs.push_back((Vec2(axis, vertex.normal[axis] < 0) + onSide) / kSides);
    }
}

void Report(const Mesh& mesh, std::size_t sources) {
    const std::string summary = fmt::format("Merged {} child meshes into \"{}\": {} vertices.", sources,
                                            mesh.name, mesh.vertices.size());
    if (mesh.vertices.size() <= kMost16BitVertices) {
        Log::Info(fmt::format("<color=green>{}</color>", summary));
    } else {
        Log::Info(fmt::format(
            "<color=red>{} Some old Android devices (Mali-400 graphics) support at most {} vertices.</color>",
            summary, kMost16BitVertices));
    }
}

}  // namespace

MeshPtr MeshCombiner::Combine(bool report) {
    const std::vector<MeshRenderer*> sources = FindSources();
    if (sources.empty()) return nullptr;

    Merger merger(keepMaterials);
    const Mat4 toLocal = glm::inverse(node.WorldMatrix());
    // Taken relative to this node, so that its own transform isn't applied twice when the result
    // is drawn.
    for (const MeshRenderer* source : sources) merger.Add(*source, toLocal * source->node.WorldMatrix());
    const auto mesh = std::make_shared<Mesh>(merger.TakeMesh());
    mesh->name = node.name;
    if (generateUVs) ProjectUVs(*mesh);

    MeshRenderer& renderer = node.Get<MeshRenderer>() ? *node.Get<MeshRenderer>() : node.Add<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.materials = merger.Materials();
    for (MeshRenderer* source : sources) Dispose(*source);
    if (report) Report(*mesh, sources.size());
    return mesh;
}

std::vector<MeshRenderer*> MeshCombiner::FindSources() const {
    auto sources = node.GetAllInChildren<MeshRenderer>(includeInactive);
    // The node's own renderer is left out, as it may hold the result of an earlier merge.
    std::erase_if(sources,
                  [this](const MeshRenderer* source) { return &source->node == &node || !source->mesh; });
    return sources;
}

void MeshCombiner::Dispose(MeshRenderer& source) const {
    switch (afterwards) {
        case Afterwards::Keep: break;
        case Afterwards::Destroy: source.node.Destroy(); [[fallthrough]];
        case Afterwards::Deactivate: source.node.SetActive(false); break;
        case Afterwards::EmptyRenderers:
            // Without a mesh, the renderer is also passed over by a later FindSources.
            source.mesh.reset();
            source.materials.clear();
            [[fallthrough]];
        case Afterwards::DisableRenderers: source.SetEnabled(false); break;
    }
}
