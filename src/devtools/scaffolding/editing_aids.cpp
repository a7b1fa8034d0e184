/*
 * Draws a collider's bounds as a cyan box, and moves a heading's children out to the top level.
 */
#include "devtools/scaffolding/editing_aids.h"

#include "engine/physics/collider.h"
#include "engine/render/gizmos.h"

using namespace engine;

void ColliderBoundsGizmo::OnValidate() {
    // The flag is set even if no collider is found, so the lookup runs once.
    if (!std::exchange(isGet, true)) objCollider = node.Get<Collider>();
}

void ColliderBoundsGizmo::OnDrawGizmos(Gizmos& gizmos) const {
    constexpr Color kCyan{0, 1, 1, 1};
    if (objCollider) gizmos.DrawWireCube(objCollider->WorldBounds(), kCyan);
}

void Spliter::DetachChildren() {
    for (Node* child : node.Children()) child->SetParent(nullptr);
}
