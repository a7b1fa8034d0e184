/*
 * Runs a builder on a fresh node, once for a cached prototype that is checked but never woken, and
 * again for each instance.
 */
#include "engine/scene/template.h"

#include "engine/scene/lifecycle.h"

namespace engine::detail {

const Node& Recipe::Prototype() const {
    if (!_prototype) {
        _prototype = Build();
        Lifecycle::Validate(*_prototype);
    }
    return *_prototype;
}

Node& Recipe::Instantiate(const Placement& placement) const {
    Node& parent = placement.parent ? *placement.parent : Scenes::Active().root;
    Node& node = Lifecycle::Attach(Build(), parent);
    // The pose is set before waking, so components wake with the node in place; under a dormant
    // parent, checking is left out too.
    if (placement.position) node.SetPosition(*placement.position);
    if (placement.rotation) node.SetRotation(*placement.rotation);
    if (Lifecycle::IsLiving(parent)) {
        Lifecycle::Validate(node);
        Lifecycle::BringToLife(node);
    }
    return node;
}

std::unique_ptr<Node> Recipe::Build() const {
    auto node = std::make_unique<Node>(_name);
    _build(*node);
    return node;
}

}  // namespace engine::detail
