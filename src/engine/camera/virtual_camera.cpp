/*
 * Moves the rig's node to the view of the virtual camera enabled last. On each LateUpdate the rig
 * has that camera advance by a frame, then eases out the gap left by the last switch.
 */
#include "engine/camera/virtual_camera.h"

#include <cmath>

#include "engine/core/registry.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"

namespace engine {

void VirtualCamera::OnEnable() {
    Registry<VirtualCamera>::Add(*this);
    // A camera enabled again starts at its goal instead of drifting there from its old place.
    _placed = false;
}

void VirtualCamera::OnDisable() {
    Registry<VirtualCamera>::Remove(*this);
}

Vec3 VirtualCamera::Advance() {
    const Vec3 wanted = follow ? follow->Position() + offset : node.Position();
    const bool lags = std::exchange(_placed, true) && damping > 0;
    // When a frame lasts as long as damping, exp(-1) leaves about 0.37 of the lag.
    _position = lags ? glm::mix(wanted, _position, std::exp(-Time::Delta() / damping)) : wanted;
    const auto* noise = node.Get<CameraNoise>();
    return noise ? _position + node.Rotation() * noise->Offset() : _position;
}

Vec3 CameraNoise::Offset() const {
    // Waves whose periods have no common measure never seem to repeat.
    const auto wave = [](double a, double b) {
        return std::sin(Time::Now() * a) + std::sin(Time::Now() * b);
    };
    constexpr float kReach = 0.15f;
    return Vec3(wave(23.1, 41.3), wave(29.7, 37.9), 0) * kReach * amplitudeGain;
}

void CameraRig::LateUpdate() {
    VirtualCamera* next = Registry<VirtualCamera>::Latest();
    if (!next) return;
    const Vec3 position = next->Advance();
    if (_live != next) {
        // Without an earlier view there is nothing to blend from, so the blend starts finished.
        _blend = _live ? 0 : 1;
        // Going from x = 0 to a view at 10 gives a gap of -10, which shrinks to 0 even while the
        // new view moves.
        _positionGap = node.Position() - position;
        _rotationAtSwitch = node.Rotation();
        _live = next;
    }
    _blend = blendTime > 0 ? std::min(_blend + Time::Delta() / blendTime, 1.0f) : 1;
    const float eased = Evaluate(Ease::InOutSine, _blend);
    node.SetPosition(position + _positionGap * (1 - eased));
    node.SetRotation(glm::slerp(_rotationAtSwitch, next->node.Rotation(), eased));
}

}  // namespace engine
