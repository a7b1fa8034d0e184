/*
 * Gives box and sphere colliders their shape in world space, tests two shapes for overlap, and
 * reports to Physics when a collider is switched on or off or moves. Physics sets the serial on
 * enabling, and moves are reported only while it isn't 0.
 */
#include "engine/physics/collider.h"

#include <cmath>

#include "engine/physics/physics.h"

namespace engine {
namespace {

bool IsSphere(const Shape& shape) {
    return shape.halfSize == kZero;
}

bool TouchesSphere(const Shape& shape, const Shape& sphere) {
    // Multiplying from the left turns the offset into the box's own axes, where clamping gives the
    // nearest point of the box. For a sphere that point is its centre.
    const Vec3 local = (sphere.center - shape.center) * shape.axes;
    const float reach = shape.radius + sphere.radius;
    return SqrDistance(local, glm::clamp(local, -shape.halfSize, shape.halfSize)) <= reach * reach;
}

bool Separates(Vec3 axis, const Shape& a, const Shape& b) {
    const auto reach = [axis](const Shape& box) { return glm::dot(glm::abs(axis * box.axes), box.halfSize); };
    // Parallel edges have a zero cross product; the small margin keeps rounding there from
    // separating boxes that overlap. Radii aren't counted.
    return std::abs(glm::dot(b.center - a.center, axis)) > reach(a) + reach(b) + 1e-6f;
}

}  // namespace

Bounds Shape::GetBounds() const {
    const glm::mat3 spread(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2]));
    return {center, 2.0f * (spread * halfSize + radius)};
}

bool Shape::Overlaps(const Shape& other) const {
    if (IsSphere(other)) return TouchesSphere(*this, other);
    if (IsSphere(*this)) return TouchesSphere(other, *this);
    for (int i = 0; i < 3; ++i) {
        if (Separates(axes[i], *this, other) || Separates(other.axes[i], *this, other)) return false;
    }
    for (int i = 0; i < 9; ++i) {
        if (Separates(glm::cross(axes[i / 3], other.axes[i % 3]), *this, other)) return false;
    }
    return true;
}

void Collider::OnEnable() {
    Physics::Add(*this);
}

void Collider::OnDisable() {
    Physics::Remove(*this);
}

void Collider::OnMoved() {
    if (_serial != 0) Physics::NoteMoved(*this);
}

Shape BoxCollider::WorldShape() const {
    return {node.ToWorld(center), glm::mat3_cast(node.Rotation()), glm::abs(size * node.WorldScale()) / 2.0f};
}

Shape SphereCollider::WorldShape() const {
    const Vec3 scale = glm::abs(node.WorldScale());
    // The shape can't be an ellipsoid, so the largest scale counts: radius 0.5 scaled by (1, 3, 2)
    // gives 1.5.
    return {.center = node.ToWorld(center), .radius = radius * glm::max(scale.x, glm::max(scale.y, scale.z))};
}

}  // namespace engine
