#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

// A body that goes where it is told, in fixed steps. No force acts on it and nothing stops it.
class Rigidbody : public Component {
public:
    Vec3 Position() const { return node.Position(); }
    // Takes effect at the end of the fixed step, before its contacts are found.
    void MovePosition(Vec3 position) { _target = position; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Step();

    std::optional<Vec3> _target;
};

}  // namespace engine
