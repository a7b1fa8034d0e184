/*
 * Turns simple shapes into one vertex and index list, and hands out the meshes and materials that
 * renderers share. Every shape comes down to Face, which applies the current place, drops
 * collapsed corners and writes triangles with a normal of their own. At and Group only change
 * matrices, so they have to come before the shapes they are meant to move. Finish hands the mesh
 * over, and SharedMesh keeps the result under its name for the rest of the run.
 */
#include "content/mesh_builder.h"

#include <cmath>
#include <map>

#include "engine/core/run_state.h"
#include "engine/render/renderer.h"

using namespace engine;

namespace content {
namespace {

// One instance per run: the meshes by name, and the material that AddMesh uses when it is given
// none.
struct SharedLooks {
    std::map<std::string, MeshPtr> meshes;
    MaterialPtr plain = MakeMaterial(Shader::Lit);
};

// Clockwise from above, with a side facing +z.
std::vector<Vec3> RingOf(Vec2 radiusAndHeight, int sides) {
    std::vector<Vec3> ring;
    for (int side = 0; side < sides; ++side) {
        // The half step turns a flat side, not a corner, towards +z: 4 sides give corners at 45,
        // 135, 225 and 315 degrees. The radius therefore reaches the corners, and the sides lie
        // closer in.
        const float angle = 2 * kPi * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
        ring.emplace_back(radiusAndHeight.x * std::sin(angle), radiusAndHeight.y,
                          radiusAndHeight.x * std::cos(angle));
    }
    return ring;
}

}  // namespace

MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 euler, Vec3 scale) {
    // Starts from the group and not from the last place, so successive calls replace each other
    // instead of adding up.
    _place = _group * PoseMatrix(position, FromEuler(euler), scale);
    return *this;
}

MeshBuilder& MeshBuilder::Group(const std::function<void(MeshBuilder&)>& build) {
    // The present place becomes the origin for `build`. After At({0, 1, 0}), a shape that `build`
    // puts at (1, 0, 0) lands at (1, 1, 0). Afterwards both matrices return to what they were, so
    // shapes that follow the group are not moved by calls inside it.
    const Mat4 outer = std::exchange(_group, _place);
    build(*this);
    _place = std::exchange(_group, outer);
    return *this;
}

MeshBuilder& MeshBuilder::Face(const std::vector<Vec3>& corners, Color color) {
    std::vector<Vec3> placed;
    for (const Vec3 corner : corners) {
        const Vec3 point = TransformPoint(_place, corner);
        // Corners that coincide are merged, which lets a ring of radius 0 serve as a tip: a quad
        // that touches it becomes a triangle, and a lid on it disappears at the size check.
        if (placed.empty() || (point != placed.back() && point != placed.front())) placed.push_back(point);
    }
    if (placed.size() < 3) return *this;
    // A mirroring scale turns clockwise into anticlockwise; reversing the corners keeps the front
    // in front.
    if (glm::determinant(_place) < 0) std::ranges::reverse(placed);

    Vec3 area(0);
    const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
    for (std::uint32_t i = 2; i < placed.size(); ++i) {
        // A fan from the first corner: a quad gives the triangles 0 1 2 and 0 2 3. The sum of the
        // cross products weighs each triangle by its area, so a thin one hardly sways the normal.
        area += glm::cross(placed[i - 1] - placed[0], placed[i] - placed[0]);
        _mesh.indices.insert(_mesh.indices.end(), {first, first + i - 1, first + i});
    }
    // Corners on one line add up to zero, which cannot be normalized.
    const Vec3 normal = area == kZero ? kUp : glm::normalize(area);
    // No vertex is shared between faces, which is what keeps the shading flat. The colour's alpha
    // is dropped.
    for (const Vec3 point : placed) _mesh.vertices.push_back({point, normal, Vec3(color)});
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, Color color) {
    // The group keeps the inner At from moving the shapes that follow the box.
    return Group([&](MeshBuilder& box) {
        box.At(center, kZero, size)
            .Prism({{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}, 1, color);
    });
}

MeshBuilder& MeshBuilder::Sleeve(const std::vector<Vec2>& profile, int sides, Color color) {
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const std::vector<Vec3> low = RingOf(profile[i - 1], sides);
        const std::vector<Vec3> high = RingOf(profile[i], sides);
        for (std::size_t side = 0; side < low.size(); ++side) {
            const std::size_t next = (side + 1) % low.size();
            Face({low[side], low[next], high[next], high[side]}, color);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Lid(Vec2 rim, int sides, Color color) {
    return Face(RingOf(rim, sides), color);
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides, Color color) {
    std::vector<Vec3> bottom = RingOf(profile.front(), sides);
    // RingOf runs clockwise from above, so the bottom has to be reversed to face down. The profile
    // must have at least one point.
    std::ranges::reverse(bottom);
    return Face(bottom, color).Sleeve(profile, sides, color).Lid(profile.back(), sides, color);
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, int sides, Color color) {
    return Lathe({{radius, 0}, {radius, height}}, sides, color);
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, int sides, Color color) {
    return Lathe({{radius, 0}, {0, height}}, sides, color);
}

MeshBuilder& MeshBuilder::Ball(float radius, int sides, Color color) {
    // Half as many bands as sides, but at least 2: 8 sides give 4 bands, with rings at 45, 90 and
    // 135 degrees between the poles.
    const int bands = std::max(2, (sides + 1) / 2);
    // The poles are written as an exact 0, because a computed sine of pi would be slightly off and
    // Face merges only equal corners.
    std::vector<Vec2> profile{{0, -radius}};
    for (int band = 1; band < bands; ++band) {
        const float angle = kPi * static_cast<float>(band) / static_cast<float>(bands);
        profile.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
    }
    profile.emplace_back(0, radius);
    return Lathe(profile, sides, color);
}

MeshBuilder& MeshBuilder::Prism(const std::vector<Vec2>& outline, float depth, Color color) {
    const float half = depth / 2;
    std::vector<Vec3> front;
    std::vector<Vec3> back;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        Face({{a, -half}, {a, half}, {b, half}, {b, -half}}, color);
        front.emplace_back(a, -half);
        // The back lists the outline in reverse, so that it is clockwise when seen from +z.
        back.emplace_back(outline[outline.size() - 1 - i], half);
    }
    return Face(front, color).Face(back, color);
}

MeshPtr MeshBuilder::Finish(std::string name) {
    constexpr std::size_t kMostShortIndices = 65535;
    _mesh.name = std::move(name);
    if (_mesh.vertices.size() > kMostShortIndices) _mesh.indexFormat = Mesh::IndexFormat::UInt32;
    _mesh.Finish();
    // Leaves an empty mesh behind, but the group and the place stay as they are.
    return std::make_shared<Mesh>(std::exchange(_mesh, {}));
}

MeshPtr SharedMesh(const std::string& name, const std::function<void(MeshBuilder&)>& build) {
    // The name alone is the key: a second request with another `build` still gets the first mesh.
    // References into a std::map survive insertions, so `build` may itself ask for shared meshes.
    MeshPtr& mesh = RunState<SharedLooks>().meshes[name];
    if (!mesh) {
        MeshBuilder builder;
        build(builder);
        mesh = builder.Finish(name);
    }
    return mesh;
}

MaterialPtr MakeMaterial(Shader shader, Color color, Color secondColor) {
    auto material = std::make_shared<Material>();
    material->shader = shader;
    material->color = color;
    material->secondColor = secondColor;
    material->transparent = color.a < 1 || shader == Shader::Puff;
    return material;
}

MeshRenderer& AddMesh(Node& node, MeshPtr mesh, MaterialPtr material) {
    auto& renderer = node.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetMaterial(material ? std::move(material) : RunState<SharedLooks>().plain);
    return renderer;
}

}  // namespace content
