/*
 * Hands out object ids and makes them stale: the destructor raises the slot's generation, so older
 * ids no longer match, and frees the slot for reuse.
 */
#include "engine/core/object.h"

#include "engine/core/type_name.h"

namespace engine {

constinit std::vector<std::uint32_t> detail::generations;

namespace {
constinit std::vector<std::uint32_t> freeSlots;
}

Object::Object() {
    if (freeSlots.empty()) {
        _id.slot = static_cast<std::uint32_t>(detail::generations.size());
        detail::generations.push_back(1);
    } else {
        _id.slot = freeSlots.back();
        freeSlots.pop_back();
    }
    _id.generation = detail::generations[_id.slot];
}

// This runs after the derived destructors, so during those a Ref to the object still reads as
// alive.
Object::~Object() {
    // A slot whose generation wraps round is retired.
    if (++detail::generations[_id.slot] != 0) freeSlots.push_back(_id.slot);
}

void detail::ThrowEmptyReference(const std::type_info& pointerType) {
    throw EmptyReference("Empty reference followed: " + TypeName(pointerType));
}

}  // namespace engine
