#pragma once

#include <utility>

namespace engine {

namespace detail {
void AtEndOfRun(void (*release)());
void EndRun();
}  // namespace detail

// The one T of this run of the engine, made on first use. Class-wide state lives here and not in static
// variables, so that a second engine starts as fresh as a second process.
template <class T>
T& RunState() {
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        detail::AtEndOfRun([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

}  // namespace engine
