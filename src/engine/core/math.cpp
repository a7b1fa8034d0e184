/*
 * Does the geometry for rectangles, rounding, and the ways between Euler angles, quaternions and
 * matrices. FromEuler and ToEuler rely on the same order of turns, so a change to one needs a
 * matching change in the other.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

bool Rect::Contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low = glm::max(min, other.min);
    // Rectangles that don't meet give size 0, not a negative one: spans 0 to 2 and 5 to 6 give
    // max(2 - 5, 0) = 0.
    return {low, glm::max(glm::min(Max(), other.Max()) - low, Vec2(0))};
}

int RoundToInt(double value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : kZero;
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) *
           glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    // Column 2 is where forward ends up. Roll leaves it alone, so its y gives the pitch, and its x
    // and z give the yaw.
    Vec3 angles(std::atan2(-m[2].y, level), 0, 0);
    if (level > 1e-4f) {
        angles.y = std::atan2(m[2].x, m[2].z);
        angles.z = std::atan2(m[0].y, m[1].y);
    } else {  // looking straight up or down, where yaw and roll are one turn
        angles.y = std::atan2(-m[0].z, m[0].x);
    }
    angles = glm::degrees(angles);
    for (int axis = 0; axis < 3; ++axis) {
        constexpr float kRoundingNoise = 1e-3f;
        // -90 becomes 270, but -0.0005 becomes 0 and not 359.9995.
        angles[axis] = angles[axis] < -kRoundingNoise ? angles[axis] + 360 : std::max(angles[axis], 0.0f);
    }
    return angles;
}

Quat LookRotation(Vec3 forward) {
    // Pitch takes -y because a positive turn about x tips forward downwards.
    return glm::angleAxis(std::atan2(forward.x, forward.z), kUp) *
           glm::angleAxis(std::atan2(-forward.y, std::hypot(forward.x, forward.z)), kRight);
}

Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace engine
