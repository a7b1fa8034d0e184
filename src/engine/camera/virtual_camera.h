#pragma once

#include "engine/scene/component.h"

namespace engine {

// A point of view for the rig. It looks the way its own node does.
class VirtualCamera : public Component {
public:
    Ref<Node> follow;   // without one, the view is from the node's own position
    Vec3 offset{0};     // from the followed node, along the world's axes
    float damping = 0;  // seconds in which it makes up about two thirds of its lag

private:
    friend class CameraRig;

    void OnEnable() override;
    void OnDisable() override;
    // Moves on by one frame.
    Vec3 Advance();

    Vec3 _position{0};
    bool _placed = false;
};

// Shakes the virtual camera on its node.
class CameraNoise : public Component {
public:
    float amplitudeGain = 0;

    Vec3 Offset() const;
};

// Puts its node, which carries the camera, where the virtual camera enabled last is, and blends from one to
// the next.
class CameraRig : public Component {
public:
    float blendTime = 1;

private:
    void LateUpdate() override;

    Ref<VirtualCamera> _live;
    Vec3 _positionGap{0};  // from the live view to where the last one was left
    Quat _rotationAtSwitch = kNoRotation;
    float _blend = 1;
};

}  // namespace engine
