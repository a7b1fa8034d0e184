#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/fwd.h"
#include "engine/scene/node.h"
#include "engine/time/routine.h"

namespace engine {

// A piece of behaviour on a node, made with Node::Add. In its life it is injected; woken, once, when its
// node is first active; enabled and disabled with its node and its own switch; started, once, before its
// first update; and destroyed with its node.
class Component : public Object {
public:
    Node& node;

    Component();
    Component(const Component&) = delete;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enabled && node.IsActive(); }

    // Runs the first step at once. The routine ends when this component is disabled or its node is
    // deactivated; on a component in that state it doesn't start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++_routineEpoch; }

protected:
    // The edit-time hook: runs once when the node has been built, before injection, active or not.
    virtual void OnValidate() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    // Only on a component that has woken.
    virtual void OnDestroy() {}

    // A collider on this node began or ended a contact.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class Node;
    friend class Lifecycle;
    friend class Physics;

    enum Phase : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

    // A component that doesn't override one of these leaves that list at the first call.
    virtual void FixedUpdate() { _unusedPhases |= kFixedUpdate; }
    virtual void Update() { _unusedPhases |= kUpdate; }
    virtual void LateUpdate() { _unusedPhases |= kLateUpdate; }

    // For the engine's own components.
    virtual bool WakesFirst() const { return false; }
    virtual void OnMoved() {}
    virtual void OnParentChanged() {}

    void (*_inject)(Component&, Container&) = nullptr;
    unsigned _routineEpoch = 0;
    std::uint8_t _unusedPhases = 0;
    std::uint8_t _listedPhases = 0;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;  // between OnEnable and OnDisable
    bool _started = false;
};

}  // namespace engine
