#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// Takes nodes and components through their lives. Only the engine calls it.
class Lifecycle {
public:
    static bool IsLiving(const Node& node) { return node._living; }
    // Destroy has been called on it, with or without a delay.
    static bool IsDoomed(const Node& node) { return node._doomed; }
    // Hangs a freshly built, dormant node under its parent.
    static Node& Attach(std::unique_ptr<Node> node, Node& parent);
    // Runs the edit-time hook of everything on and below a dormant node.
    static void Validate(Node& node);
    // Injects everything on and below a dormant node, then wakes and enables what is active.
    static void BringToLife(Node& node);
    static void BringToLife(Component& component);
    // Call after a node's own switch or its parent has changed.
    static void RefreshActivity(Node& node);
    // Makes the callbacks that the component's present state calls for. Safe to call again from them.
    static void Sync(Component& component);

    static void StartPending();
    static void RunFixedUpdates() { Run(0, &Component::FixedUpdate); }
    static void RunUpdates() { Run(1, &Component::Update); }
    static void RunLateUpdates() { Run(2, &Component::LateUpdate); }

    static void DestroyAtEndOfFrame(Node& node);
    static void DestroyPending();
    // Disables everything on and below the node, tells it that it is being destroyed, and ends its routines.
    static void Retire(Node& node);

private:
    static void SetLiving(Node& node, bool living);
    static void UpdateActivity(Node& node, std::vector<Component*>& changed);
    static void Inject(Component& component, Container& container);
    static void List(Component& component);
    static void Run(std::size_t phase, void (Component::*callback)());

    std::vector<Ref<Component>> _toStart;
    std::array<std::vector<Ref<Component>>, 3> _phases;
    std::vector<Ref<Node>> _toDestroy;
};

}  // namespace engine
