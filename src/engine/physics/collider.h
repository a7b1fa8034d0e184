#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// One bit for each layer.
using LayerMask = std::uint32_t;

// A box turned any way, rounded off by a radius. A sphere is such a box without a size.
struct Shape {
    Vec3 center{0};
    glm::mat3 axes{1};
    Vec3 halfSize{0};
    float radius = 0;

    Bounds GetBounds() const;
    bool Overlaps(const Shape& other) const;
};

// A volume for queries and trigger contacts; nothing is ever pushed by it. Two colliders make contact when
// either one's `touches` holds the other's layer, and the components on both nodes hear of it after the next
// fixed step. Switching one off ends its contacts without a word. Set the fields before it is enabled.
class Collider : public Component {
public:
    LayerMask layer = 1;
    LayerMask touches = 0;
    Vec3 center{0};

    virtual Shape WorldShape() const = 0;
    Bounds WorldBounds() const { return WorldShape().GetBounds(); }

private:
    friend class Physics;

    bool WakesFirst() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Shape _shape;                       // as indexed
    glm::ivec4 _buckets{0, 0, -1, -1};  // least x and z, greatest x and z
    std::uint64_t _serial = 0;          // the order of enabling; 0 while off
    std::vector<Collider*> _contacts;
    bool _needsIndexing = false;
    bool _needsContacts = false;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

    Shape WorldShape() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    Shape WorldShape() const override;
};

}  // namespace engine
