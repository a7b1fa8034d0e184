/*
 * Draws collected meshes again in transparent, flat passes: an enlarged inside-out hull for the
 * rim and the mesh itself for the wash. The hulls are copies made by CollectRenderers, so it must
 * run before anything shows, and again after a renderer gets another mesh.
 */
#include "engine/render/highlighter.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

MeshPtr InsideOut(const Mesh& mesh) {
    auto hull = std::make_shared<Mesh>(mesh);
    // Flips every triangle's winding, but also the order of the triangles, so the copied submesh
    // runs no longer fit. Clearing them lets Finish make a single run.
    std::ranges::reverse(hull->indices);
    hull->subMeshes.clear();
    hull->Finish();
    return hull;
}

void AddPass(DrawList& list, const Mesh& mesh, const Mat4& world, Color color) {
    if (!list.IsVisible(mesh.bounds, world)) return;
    Material material;
    material.shader = Shader::Flat;
    material.color = color;
    material.transparent = true;
    for (std::size_t i = 0; i < mesh.subMeshes.size(); ++i) list.Add(mesh, i, material, world);
}

}  // namespace

void Highlighter::CollectRenderers() {
    _targets.clear();
    for (MeshRenderer* renderer : node.GetAllInChildren<MeshRenderer>(true)) {
        if (renderer->mesh) _targets.push_back({renderer, InsideOut(*renderer->mesh)});
    }
}

void Highlighter::Draw(DrawList& list) const {
    if (!highlighted) return;
    for (const Target& target : _targets) {
        const MeshRenderer* renderer = target.renderer.Get();
        // Checked at each draw, since a renderer can be destroyed, disabled or lose its mesh after
        // it was collected.
        if (!renderer || !renderer->mesh || !renderer->IsActiveAndEnabled()) continue;
        if (outerGlow) DrawRim(list, target);
        if (overlay) AddPass(list, *renderer->mesh, renderer->node.WorldMatrix(), overlayColor);
    }
}

void Highlighter::DrawRim(DrawList& list, const Target& target) const {
    constexpr float kThinnest = 1e-3f;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Node& owner = target.renderer->node;
    const Bounds& bounds = target.hull->bounds;
    const float width = blurSize * glm::distance(camera->node.Position(), owner.Position());
    // Adds the width on both sides: a size of 2 with a width of 0.1 grows by 1.1 to 2.2. The lower
    // limit keeps a flat axis from dividing by zero.
    const Vec3 growth = 1.0f + 2 * width / glm::max(glm::abs(bounds.size * owner.WorldScale()), kThinnest);
    // The offset keeps the centre in place: at 3 with growth 1.1, -0.3 + 3.3 is 3 again.
    const Mat4 enlarge = PoseMatrix(bounds.center * (1.0f - growth), kNoRotation, growth);
    AddPass(list, *target.hull, owner.WorldMatrix() * enlarge,
            outerGlowColor * Color(1, 1, 1, blurThickness));
}

}  // namespace engine
