#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

// Turns its node by some angles, once or for ever.
class ObjectRotateControl : public engine::Component {
public:
    bool _isLoop = false;
    engine::Ease _rotateEaseType = engine::Ease::Linear;
    engine::Vec3 _rotateValue{0};
    float _rotateSpeed = 0;  // the seconds that one such turn takes

private:
    void Awake() override { SimpleRotateObject(); }
    void SimpleRotateObject();

    engine::Tween _rotateSequence;
};

// Spins its node about z while it is enabled.
class UIRoation : public engine::Component {
public:
    float rotationSpeed = 0;  // degrees a second

private:
    void OnEnable() override;
    void OnDisable() override { engine::tween::Kill(node); }
};

// Keeps its node at the main camera, so that a screen's 3D effects play in view in any level.
class MainCameraFollower : public engine::Component {
private:
    void LateUpdate() override;
};
