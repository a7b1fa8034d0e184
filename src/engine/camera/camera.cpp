/*
 * Converts between the world and the window's pixels for perspective and orthographic views.
 * HalfExtent gives the size of the view at a distance, and both screen conversions rest on it, so
 * they must change together. Enabled cameras sit in a registry from which Main picks.
 */
#include "engine/camera/camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/registry.h"
#include "engine/machine/screen.h"

namespace engine {

Camera* Camera::Main() {
    return Registry<Camera>::Latest();
}

float Camera::Aspect() const {
    // At least one pixel each way, so an empty window doesn't divide by zero.
    const Vec2 size = glm::max(Screen::Size(), Vec2(1));
    return size.x / size.y;
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfExtent(nearClip);
    const Mat4 projection =
        orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                     : glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
    return projection * glm::inverse(PoseMatrix(node.Position(), node.Rotation(), kOne));
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = glm::conjugate(node.Rotation()) * (point - node.Position());
    return {(Vec2(seen) / HalfExtent(seen.z) + 1.0f) * Screen::Size() / 2.0f, seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec2 across = (2.0f * Vec2(point) / Screen::Size() - 1.0f) * HalfExtent(point.z);
    return node.Position() + node.Rotation() * Vec3(across, point.z);
}

void Camera::OnEnable() {
    Registry<Camera>::Add(*this);
}

void Camera::OnDisable() {
    Registry<Camera>::Remove(*this);
}

Vec2 Camera::HalfExtent(float distance) const {
    // With 60 degrees, half the height at distance 10 is 10 * tan(30 degrees), about 5.8; an
    // orthographic view ignores the distance.
    const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {height * Aspect(), height};
}

}  // namespace engine
