#pragma once

#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

// Queries and trigger contacts over a grid of buckets on the ground plane, so that both cost in proportion
// to what is near. Results come in the order in which the colliders were enabled.
class Physics {
public:
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers);
    // Everything whose bounds an unrotated box meets on its way along `direction`.
    static std::vector<Collider*> BoxCast(Vec3 center, Vec3 halfSize, Vec3 direction, LayerMask layers,
                                          float distance = std::numeric_limits<float>::infinity());

    // The engine calls this after each fixed step.
    static void DeliverContacts();

private:
    friend class Collider;

    struct Entry {
        Collider* collider;
        LayerMask layer;
        LayerMask touches;
    };

    struct Contact {
        Ref<Collider> a, b;
        std::uint64_t serialA, serialB;
        bool began;
    };

    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static void NoteMoved(Collider& collider);
    static void Deliver(const Contact& contact);

    void UpdateIndex();
    void MoveToBuckets(Collider& collider, glm::ivec4 buckets);
    void UpdateContacts(Collider& collider, std::vector<Contact>& changes);
    template <class Test>
    std::vector<Collider*> Find(Vec3 low, Vec3 high, LayerMask layers, LayerMask touching, Test test);

    std::unordered_map<std::uint64_t, std::vector<Entry>> _buckets;
    glm::ivec4 _usedBuckets{0};
    std::vector<Ref<Collider>> _toIndex;
    std::vector<Ref<Collider>> _toTest;
    std::uint64_t _lastSerial = 0;
};

}  // namespace engine
