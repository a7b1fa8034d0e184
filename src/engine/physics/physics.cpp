/*
 * Keeps the enabled colliders in a grid of square buckets over x and z, answers overlap and cast
 * queries from it, and tells components when contacts begin or end. Moves are only queued, once
 * for the index and once for contacts, since a query may need the index long before contacts are
 * due. Each search first brings the index up to date. DeliverContacts works out all changes before
 * it calls any component, so callbacks are free to move or switch colliders.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/run_state.h"

namespace engine {
namespace {

constexpr float kBucketSize = 4;
constexpr float kWorldRadius = 4096;  // anything further out shares the outermost buckets
constexpr glm::ivec4 kNoBuckets{0, 0, -1, -1};

Physics& State() {
    return RunState<Physics>();
}

glm::ivec4 BucketsOf(Vec3 low, Vec3 high) {
    const auto index = [](float at) {
        // Floor keeps buckets equally wide on both sides of zero: -1 falls in bucket -1 and 5 in
        // bucket 1. The clamp limits indices to -1024 to 1024.
        return RoundToInt(std::floor(std::clamp(at, -kWorldRadius, kWorldRadius) / kBucketSize));
    };
    return {index(low.x), index(low.z), index(high.x), index(high.z)};
}

template <class Visit>
void ForEachBucket(glm::ivec4 range, Visit visit) {
    // Both ends are included, so kNoBuckets, whose greatest is below its least, visits nothing.
    for (int z = range[1]; z <= range[3]; ++z) {
        for (int x = range[0]; x <= range[2]; ++x) {
            // The casts to 32 bits come first, or a negative z would spread its sign over the half
            // that holds x.
            visit(std::uint64_t{static_cast<std::uint32_t>(x)} << 32 | static_cast<std::uint32_t>(z));
        }
    }
}

// Narrows the stretch of the segment that lies between the box's faces, axis by axis. Along x from
// 0 with length 10, a box from 3 to 5 leaves 3 to 5. A zero direction becomes a test of the
// starting point.
bool SegmentMeetsBox(Vec3 from, Vec3 direction, float length, Vec3 low, Vec3 high) {
    float enter = 0;
    float leave = length;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-6f) {
            if (from[axis] < low[axis] || from[axis] > high[axis]) return false;
            continue;
        }
        const float atLow = (low[axis] - from[axis]) / direction[axis];
        const float atHigh = (high[axis] - from[axis]) / direction[axis];
        enter = std::max(enter, std::min(atLow, atHigh));
        leave = std::min(leave, std::max(atLow, atHigh));
    }
    return enter <= leave;
}

}  // namespace

// The colliders near a box that are on one of `layers`, or touch one of `touching`, and pass the test.
template <class Test>
std::vector<Collider*> Physics::Find(Vec3 low, Vec3 high, LayerMask layers, LayerMask touching, Test test) {
    UpdateIndex();
    const glm::ivec4 wanted = BucketsOf(low, high);
    // Keeps a long cast from walking through thousands of buckets that no collider has ever been
    // in.
    const glm::ivec4 range(std::max(wanted[0], _usedBuckets[0]), std::max(wanted[1], _usedBuckets[1]),
                           std::min(wanted[2], _usedBuckets[2]), std::min(wanted[3], _usedBuckets[3]));
    std::vector<Collider*> found;
    ForEachBucket(range, [&](std::uint64_t key) {
        const auto bucket = _buckets.find(key);
        if (bucket == _buckets.end()) return;
        for (const Entry& entry : bucket->second) {
            if (!(entry.layer & layers) && !(entry.touches & touching)) continue;
            if (test(entry.collider->_shape)) found.push_back(entry.collider);
        }
    });
    // A collider in several buckets is found several times. Sorting by serial puts these next to
    // each other for unique, and gives results in order of enabling, not of distance.
    std::ranges::sort(found, {}, &Collider::_serial);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    const Shape sphere{.center = center, .radius = radius};
    return State().Find(center - radius, center + radius, layers, 0,
                        [&](const Shape& shape) { return shape.Overlaps(sphere); });
}

std::vector<Collider*> Physics::BoxCast(Vec3 center, Vec3 halfSize, Vec3 direction, LayerMask layers,
                                        float distance) {
    const Vec3 along = Normalized(direction);
    // Without the cap, an infinite distance times a zero component of the direction would be NaN.
    const float length = std::min(distance, kWorldRadius);
    const Vec3 end = center + along * length;
    return State().Find(glm::min(center, end) - halfSize, glm::max(center, end) + halfSize, layers, 0,
                        [&](const Shape& shape) {
                            const Bounds box = shape.GetBounds();
                            // Growing each collider's box by the cast box's half size lets a
                            // single line stand for the whole moving box. The collider counts as
                            // its upright bounds here, so a turned box or a sphere can be hit at a
                            // corner of those bounds.
                            return SegmentMeetsBox(center, along, length, box.Min() - halfSize,
                                                   box.Max() + halfSize);
                        });
}

void Physics::DeliverContacts() {
    Physics& physics = State();
    std::vector<Contact> changes;
    for (const Ref<Collider>& collider : physics._toTest) {
        if (!collider) continue;
        // Cleared even for a collider that is off, or NoteMoved wouldn't queue it again once it is
        // enabled.
        collider->_needsContacts = false;
        if (collider->_serial != 0) physics.UpdateContacts(*collider, changes);
    }
    physics._toTest.clear();
    for (const Contact& contact : changes) Deliver(contact);
}

void Physics::Add(Collider& collider) {
    collider._serial = ++State()._lastSerial;
    NoteMoved(collider);
}

void Physics::Remove(Collider& collider) {
    State().MoveToBuckets(collider, kNoBuckets);
    // Contacts are plain pointers held on both sides, so the other side's must go too. No exit is
    // reported.
    for (Collider* other : collider._contacts) std::erase(other->_contacts, &collider);
    collider._contacts.clear();
    collider._serial = 0;
}

void Physics::NoteMoved(Collider& collider) {
    if (!std::exchange(collider._needsIndexing, true)) State()._toIndex.emplace_back(collider);
    if (!std::exchange(collider._needsContacts, true)) State()._toTest.emplace_back(collider);
}

void Physics::Deliver(const Contact& contact) {
    const auto callback = contact.began ? &Component::OnTriggerEnter : &Component::OnTriggerExit;
    const auto tell = [callback](Collider& self, std::uint64_t serial, Collider& other) {
        const auto& components = self.node._components;
        // Goes by index and checks the size each time, as a callback may change the list. It stops
        // once the collider has been switched off.
        for (std::size_t i = 0; i < components.size() && self._serial == serial; ++i) {
            Guarded("trigger contact", [&] { (*components[i].*callback)(other); });
        }
    };
    // An earlier callback may have switched either one off, or off and on again. The serial is
    // then 0 or a new one, and the change no longer holds.
    if (contact.a->_serial != contact.serialA || contact.b->_serial != contact.serialB) return;
    tell(*contact.a, contact.serialA, *contact.b);
    tell(*contact.b, contact.serialB, *contact.a);
}

void Physics::UpdateIndex() {
    for (const Ref<Collider>& collider : _toIndex) {
        if (!collider) continue;
        collider->_needsIndexing = false;
        if (collider->_serial == 0) continue;
        collider->_shape = collider->WorldShape();
        const Bounds bounds = collider->_shape.GetBounds();
        MoveToBuckets(*collider, BucketsOf(bounds.Min(), bounds.Max()));
    }
    _toIndex.clear();
}

void Physics::MoveToBuckets(Collider& collider, glm::ivec4 buckets) {
    // The entries can stay as they are, since the shape is read from the collider. The layers in
    // them are copies, renewed only when the buckets change.
    if (buckets == collider._buckets) return;
    ForEachBucket(std::exchange(collider._buckets, buckets), [&](std::uint64_t key) {
        std::erase_if(_buckets[key], [&](const Entry& entry) { return entry.collider == &collider; });
    });
    ForEachBucket(buckets, [&](std::uint64_t key) {
        _buckets[key].push_back({&collider, collider.layer, collider.touches});
    });
    _usedBuckets = {std::min(buckets[0], _usedBuckets[0]), std::min(buckets[1], _usedBuckets[1]),
                    std::max(buckets[2], _usedBuckets[2]), std::max(buckets[3], _usedBuckets[3])};
}

void Physics::UpdateContacts(Collider& collider, std::vector<Contact>& changes) {
    // The bounds below need the current shape, and Find would update it too late for them.
    UpdateIndex();
    const Bounds bounds = collider._shape.GetBounds();
    std::vector<Collider*> touching =
        Find(bounds.Min(), bounds.Max(), collider.touches, collider.layer,
             [&](const Shape& shape) { return shape.Overlaps(collider._shape); });
    std::erase(touching, &collider);

    for (Collider* other : collider._contacts) {
        if (std::ranges::find(touching, other) != touching.end()) continue;
        // The other side's list changes along with this one, so if the other is tested in the same
        // round, it finds nothing new and the pair is reported once.
        std::erase(other->_contacts, &collider);
        changes.push_back({collider, other, collider._serial, other->_serial, false});
    }
    for (Collider* other : touching) {
        if (std::ranges::find(collider._contacts, other) != collider._contacts.end()) continue;
        other->_contacts.push_back(&collider);
        changes.push_back({collider, other, collider._serial, other->_serial, true});
    }
    // Comes last because both loops compare with the old list.
    collider._contacts = std::move(touching);
}

}  // namespace engine
