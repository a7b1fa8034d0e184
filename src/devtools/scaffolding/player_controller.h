#pragma once

#include "engine/scene/component.h"

namespace engine {
class Rigidbody;
}

// A test character seen from above: it faces the mouse and walks with the movement axes.
class PlayerController : public engine::Component {
public:
    float _moveSpeed = 6;  // units a second

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Camera> _viewCamera;
    engine::Vec3 _velocity{0};
};
