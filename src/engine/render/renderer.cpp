/*
 * Keeps the list of enabled renderers for the current run and turns meshes and trails into draw
 * list entries. Enabling appends a renderer and stores its index in it, which lets disabling
 * remove it without a search. Mesh drawing pairs materials with submeshes, while a trail records
 * its node's positions in LateUpdate and draws one stretched mesh per pair of neighbouring points.
 */
#include "engine/render/renderer.h"

#include "engine/core/run_state.h"
#include "engine/render/draw_list.h"
#include "engine/time/time.h"

namespace engine {
namespace {

struct EnabledRenderers {
    std::vector<Renderer*> all;
};

}  // namespace

const std::vector<Renderer*>& Renderer::AllEnabled() {
    return RunState<EnabledRenderers>().all;
}

Material& Renderer::OwnMaterial() {
    MaterialPtr& first = materials.at(0);
    // After SetMaterial has put another material first, the pointers differ again and the next
    // call makes a new copy. An empty list throws at the line above.
    if (_ownMaterial != first.get()) {
        first = std::make_shared<Material>(*first);
        _ownMaterial = first.get();
    }
    return *first;
}

void Renderer::SetMaterial(MaterialPtr material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

void Renderer::OnEnable() {
    auto& all = RunState<EnabledRenderers>().all;
    _indexInEnabled = all.size();
    all.push_back(this);
}

void Renderer::OnDisable() {
    auto& all = RunState<EnabledRenderers>().all;
    // The last renderer fills the gap and takes over its index, so the list's order isn't kept.
    // This also works when the last one is this renderer itself.
    all[_indexInEnabled] = all.back();
    all[_indexInEnabled]->_indexInEnabled = _indexInEnabled;
    all.pop_back();
}

void MeshRenderer::Draw(DrawList& list) const {
    if (!mesh || !list.IsVisible(mesh->bounds, node.WorldMatrix(), castsShadows)) return;
    const std::size_t subMeshes = mesh->subMeshes.size();
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const Material* material = materials[i].get();
        if (!material || (material->transparent && material->color.a <= 0)) continue;
        const bool isFurtherPass = i >= subMeshes;
        // With 2 submeshes and 3 materials, materials 0 and 1 draw submeshes 0 and 1, and material
        // 2 draws both again.
        for (std::size_t sub = isFurtherPass ? 0 : i; sub < std::min(i + 1, subMeshes); ++sub) {
            list.Add(*mesh, sub, *material, node.WorldMatrix(), castsShadows).parameters =
                properties.GetVector(material->parametersName, material->parameters);
        }
    }
}

void TrailRenderer::Draw(DrawList& list) const {
    if (!mesh || materials.empty()) return;
    for (std::size_t i = 1; i < _points.size(); ++i) {
        const Vec3 link = _points[i].position - _points[i - 1].position;
        // A link ages with its newer end. At 0.1 s of a 0.3 s life, about 0.67 is left, so a width
        // of 0.2 shrinks to 0.13.
        const float left = 1 - static_cast<float>(Time::Now() - _points[i].time) / time;
        const Mat4 world = PoseMatrix(_points[i].position - link / 2.0f, LookRotation(link),
                                      {width * left, width * left, glm::length(link)});
        if (list.IsVisible(mesh->bounds, world))
            list.Add(*mesh, 0, *materials.front(), world).color.a *= left;
    }
}

void TrailRenderer::OnDisable() {
    // The base must still take this renderer off the enabled list. Clearing the points keeps a
    // later enable from drawing a link from the old place to the new one.
    Renderer::OnDisable();
    _points.clear();
}

void TrailRenderer::LateUpdate() {
    constexpr float kShortestLink = 0.08f;
    while (!_points.empty() && Time::Now() - _points.front().time > time) _points.pop_front();
    if (_points.empty() || glm::distance(_points.back().position, node.Position()) > kShortestLink) {
        _points.push_back({node.Position(), Time::Now()});
    }
}

}  // namespace engine
