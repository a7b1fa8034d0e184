#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace engine {

// Names one object for ever: a slot is reused, but never with the same generation.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 names nothing

    bool operator==(const ObjectId&) const = default;
};

namespace detail {
extern constinit std::vector<std::uint32_t> generations;
[[noreturn]] void ThrowEmptyReference(const std::type_info& pointerType);
}  // namespace detail

inline bool IsAlive(ObjectId id) {
    return id.generation != 0 && detail::generations[id.slot] == id.generation;
}

// Base of everything that can be held weakly, and that can own a listener, a routine or a tween.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}  // a copy is another object
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    ObjectId Id() const { return _id; }

private:
    ObjectId _id;
};

// Thrown when an empty Ref is followed.
class EmptyReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A weak handle that reads as empty once its object is gone. Holding one needs only a declaration of T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _id(object ? object->Id() : ObjectId{}) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    T* Get() const { return IsAlive(_id) ? _object : nullptr; }
    T& operator*() const {
        if (!IsAlive(_id)) detail::ThrowEmptyReference(typeid(T*));
        return *_object;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return IsAlive(_id); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _object = nullptr;
    ObjectId _id;
};

}  // namespace engine
