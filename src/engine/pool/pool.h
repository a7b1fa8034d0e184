#pragma once

#include "engine/scene/template.h"

namespace engine {

namespace detail {
Node& SpawnFrom(const std::shared_ptr<const Recipe>& recipe, const Placement& placement);
void ForgetDestroyedInstances();
}  // namespace detail

namespace Pool {

// A resting instance of the template, or a new one. Its pose, the template's scale and its parent are set
// before it is enabled; its other fields are as it left them. It ends with the scene that it is in.
//
//     Pool::Spawn(_coin, {.position = node.Position(), .rotation = kNoRotation});
template <class T>
T& Spawn(const Template<T>& from, const Placement& placement = {}) {
    return detail::RootAs<T>(detail::SpawnFrom(from.SharedRecipe(), placement));
}

// After `delay` seconds of game time: deactivates the instance, kills the tweens of its root and lets it
// rest at the top of its scene. It never hits an instance that has been reused meanwhile. A node that the
// pool did not make is deactivated and destroyed. One whose Destroy is pending is never used again.
void Despawn(Node& node, float delay = 0);

// Spawns an instance that goes back by itself after `lifetime` seconds.
template <class T>
T& SpawnFor(float lifetime, const Template<T>& from, const Placement& placement = {}) {
    Node& node = detail::SpawnFrom(from.SharedRecipe(), placement);
    Despawn(node, lifetime);
    return detail::RootAs<T>(node);
}

}  // namespace Pool
}  // namespace engine
