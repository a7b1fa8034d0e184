/*
 * Ties a component to the node being built, hands switch changes to Lifecycle::Sync, and starts
 * routines only while active and enabled.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"

namespace engine {

Component::Component() : node(Node::TakeNodeUnderConstruction()) {}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Lifecycle::Sync(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActiveAndEnabled()) return {};
    return detail::StartFiber(*this, &_routineEpoch, std::move(routine));
}

}  // namespace engine
