#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// Space is left-handed: x right, y up, z forward. Angles are degrees, and a positive turn about y is
// clockwise from above. Euler angles turn about z, then x, then y.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // r, g, b, a from 0 to 1

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr Color kWhite{1, 1, 1, 1};

// Rgb(0xff8800) is orange.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    return {static_cast<float>(hex >> 16 & 0xff) / 255, static_cast<float>(hex >> 8 & 0xff) / 255,
            static_cast<float>(hex & 0xff) / 255, alpha};
}

struct Rect {
    Vec2 min{0};
    Vec2 size{0};

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size / 2.0f; }
    bool Contains(Vec2 point) const;
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// An axis-aligned box.
struct Bounds {
    Vec3 center{0};
    Vec3 size{0};

    Vec3 Min() const { return center - size / 2.0f; }
    Vec3 Max() const { return center + size / 2.0f; }
};

// Grows to the smallest axis-aligned box round some points. It means nothing before the first.
struct Extent {
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    void Include(Vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    Vec3 Center() const { return (low + high) / 2.0f; }
    Vec3 Size() const { return high - low; }
};

// Halves go to the even neighbour; what doesn't fit stops at the limits, and NaN gives 0.
int RoundToInt(double value);

// The zero vector for a length of 1e-5 or less.
Vec3 Normalized(Vec3 vector);

inline float SqrDistance(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}

Quat FromEuler(Vec3 degrees);
// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
// The upright rotation that looks along a direction, which must not be zero.
Quat LookRotation(Vec3 forward);
Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

}  // namespace engine
