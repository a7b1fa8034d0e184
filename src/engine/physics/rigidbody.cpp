/*
 * Moves the node once per request, in a callback after each fixed step while enabled; a later
 * request replaces an earlier one.
 */
#include "engine/physics/rigidbody.h"

#include "engine/application.h"

namespace engine {

void Rigidbody::OnEnable() {
    Loop().AfterFixedStep.Add(this, &Rigidbody::Step);
}

void Rigidbody::OnDisable() {
    Loop().AfterFixedStep.Remove(this, &Rigidbody::Step);
}

void Rigidbody::Step() {
    if (const auto target = std::exchange(_target, std::nullopt)) node.SetPosition(*target);
}

}  // namespace engine
