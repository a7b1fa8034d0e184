/*
 * Drives components through injection, Awake, OnEnable, Start, the updates, OnDisable and
 * OnDestroy. A change to a node first settles the activity flags of its whole subtree, then Sync
 * compares each affected component's flags with its wanted state and makes the callbacks that are
 * due. Newly enabled components wait in a queue for Start and only then join the update lists. The
 * queues and lists belong to the current run and hold Refs, which are checked before use because
 * their targets may be gone.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/run_state.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

Lifecycle& State() {
    return RunState<Lifecycle>();
}

// A routine's owner may be a component or a node, and a component is judged by its node. Owners of
// other kinds don't count as retired.
bool IsRetired(const Object& object) {
    const auto* component = dynamic_cast<const Component*>(&object);
    const auto* node = component ? &component->node : dynamic_cast<const Node*>(&object);
    return node && !Lifecycle::IsLiving(*node);
}

}  // namespace

Node& Lifecycle::Attach(std::unique_ptr<Node> node, Node& parent) {
    return parent.Attach(std::move(node));
}

void Lifecycle::Validate(Node& node) {
    std::vector<Component*> components;
    node.CollectComponents(components, true);
    for (Component* component : components) component->OnValidate();
}

void Lifecycle::BringToLife(Node& node) {
    std::vector<Component*> components;
    node.CollectComponents(components, true);
    // Everything is injected before anything wakes, so an Awake that reaches for another component
    // in the subtree finds it injected.
    for (Component* component : components) Inject(*component, node.GetScene()->container);
    SetLiving(node, true);
    RefreshActivity(node);
}

void Lifecycle::BringToLife(Component& component) {
    component.OnValidate();
    Inject(component, component.node.GetScene()->container);
    Sync(component);
}

void Lifecycle::RefreshActivity(Node& node) {
    std::vector<Component*> changed;
    UpdateActivity(node, changed);
    for (Component* component : changed) {
        // Components that wake first get their callbacks in this pass. The second pass calls Sync
        // on them again, which does nothing if their state hasn't changed since.
        if (component->WakesFirst()) Sync(*component);
    }
    for (Component* component : changed) Sync(*component);
}

void Lifecycle::Sync(Component& component) {
    // The flag is set before the callback runs, so a nested Sync from inside Awake doesn't wake
    // the component twice.
    if (component.node.IsActive() && !std::exchange(component._awake, true)) {
        Guarded("Awake", [&] { component.Awake(); });
    }
    // Read after Awake, which may have disabled the component or deactivated its node.
    const bool shouldRun = component.IsActiveAndEnabled();
    if (std::exchange(component._running, shouldRun) == shouldRun) return;
    if (shouldRun) {
        if (component._started) {
            List(component);
        } else {
            State()._toStart.emplace_back(component);
        }
        Guarded("OnEnable", [&] { component.OnEnable(); });
    } else {
        component.StopAllRoutines();
        Guarded("OnDisable", [&] { component.OnDisable(); });
    }
}

void Lifecycle::StartPending() {
    auto& pending = State()._toStart;
    for (std::size_t i = 0; i < pending.size(); ++i) {  // starting one may add more
        Component* component = pending[i].Get();
        // A component disabled before its Start is dropped here and queued again by its next
        // enable. If it was enabled, disabled and enabled before this pass, it has two entries:
        // the first starts it and the second is skipped.
        if (!component || !component->_running || std::exchange(component->_started, true)) continue;
        List(*component);
        Guarded("Start", [&] { component->Start(); });
    }
    pending.clear();
}

void Lifecycle::DestroyAtEndOfFrame(Node& node) {
    State()._toDestroy.emplace_back(node);
}

void Lifecycle::DestroyPending() {
    auto& pending = State()._toDestroy;
    for (std::size_t i = 0; i < pending.size(); ++i) {  // destroying one may add more
        Node* node = pending[i].Get();
        if (!node || !node->_parent) continue;
        Retire(*node);
        // Detach returns the ownership, and dropping that result deletes the node with everything
        // below it.
        node->Detach();
    }
    pending.clear();
}

void Lifecycle::Retire(Node& node) {
    SetLiving(node, false);
    RefreshActivity(node);
    std::vector<Component*> components;
    node.CollectComponents(components, true);
    for (Component* component : components) {
        if (component->_awake) Guarded("OnDestroy", [&] { component->OnDestroy(); });
    }
    // Comes after the callbacks, so it also covers routines that belong to the node itself, such
    // as a delayed Destroy.
    detail::EndRoutinesOf(IsRetired);
}

void Lifecycle::SetLiving(Node& node, bool living) {
    node._living = living;
    for (const auto& child : node._children) SetLiving(*child, living);
}

void Lifecycle::UpdateActivity(Node& node, std::vector<Component*>& changed) {
    const bool active = node._living && node._activeSelf && (!node._parent || node._parent->_active);
    // If this node's activity stays the same, nothing below can change either, so the walk stops.
    // Otherwise the new value must be stored before the children read it.
    if (std::exchange(node._active, active) == active) return;
    for (const auto& component : node._components) changed.push_back(component.get());
    for (const auto& child : node._children) UpdateActivity(*child, changed);
}

void Lifecycle::Inject(Component& component, Container& container) {
    // Clearing the pointer makes sure that a component is injected at most once.
    if (const auto inject = std::exchange(component._inject, nullptr)) inject(component, container);
}

void Lifecycle::List(Component& component) {
    for (std::size_t phase = 0; phase < State()._phases.size(); ++phase) {
        // Phases 0, 1 and 2 give the bits 1, 2 and 4, which must match Component::Phase.
        const auto bit = static_cast<std::uint8_t>(1U << phase);
        if ((component._unusedPhases | component._listedPhases) & bit) continue;
        component._listedPhases |= bit;
        State()._phases[phase].emplace_back(component);
    }
}

void Lifecycle::Run(std::size_t phase, void (Component::*callback)()) {
    StartPending();
    auto& list = State()._phases[phase];
    // The count is taken beforehand, so components listed during this pass wait for the next one.
    // Indexing stays valid if the list grows.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->_running) Guarded("update", [&] { (component->*callback)(); });
    }
    const auto bit = static_cast<std::uint8_t>(1U << phase);
    // Removal waits until the loop is over, so no index shifts under it. Clearing the listed bit
    // lets List add the component when it is enabled again, while the unused bit keeps it off this
    // phase for good.
    std::erase_if(list, [bit](const Ref<Component>& component) {
        if (!component) return true;
        if (component->_running && !(component->_unusedPhases & bit)) return false;
        component->_listedPhases &= static_cast<std::uint8_t>(~bit);
        return true;
    });
}

}  // namespace engine
