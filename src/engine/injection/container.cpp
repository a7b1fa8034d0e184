/*
 * Finds or makes the instance for a contract. Resolve searches this container's bindings, then its
 * parent's, and InstanceOf runs a binding's `_make` at the first request, which may resolve
 * further contracts in turn.
 */
#include "engine/injection/container.h"

#include <stdexcept>

#include "engine/core/guarded.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

std::string NameOf(const std::type_info& contract) {
    std::string name = TypeName(contract);
    name.pop_back();  // the pointer's star
    return name;
}

}  // namespace

Container::Container(Container* parent) : _parent(parent) {
    BindInstance(*this);
}

// Last made goes first: what a constructor asked for was stored before the object itself, so it
// outlives it.
Container::~Container() {
    while (!_owned.empty()) _owned.pop_back();
}

void Container::Start() {
    for (Binding& binding : _bindings) {
        if (binding._eager) InstanceOf(binding);
    }
    for (const Binding& binding : _bindings) {
        if (binding._initializable) Guarded("Initialize", [&] { binding._initializable->Initialize(); });
    }
}

Container::Binding& Container::AddBinding(const std::type_info& contract) {
    // Only this container is searched, so a child may bind a contract again and hide its parent's.
    for (const Binding& binding : _bindings) {
        if (binding._contract == contract) throw std::logic_error(NameOf(contract) + " is bound twice");
    }
    Binding& binding = _bindings.emplace_back();
    binding._contract = contract;
    return binding;
}

void* Container::Resolve(const std::type_info& contract) {
    for (Binding& binding : _bindings) {
        if (binding._contract != contract) continue;
        if (void* instance = InstanceOf(binding)) return instance;
        throw std::logic_error(NameOf(contract) + " was destroyed, or is needed to construct itself");
    }
    if (_parent) return _parent->Resolve(contract);
    throw std::logic_error("Nothing is bound to " + NameOf(contract));
}

void* Container::InstanceOf(Binding& binding) {
    if (!binding._make) return IsAlive(binding._instanceId) ? binding._instance : nullptr;
    // The flag stays set, so `_make` runs once. A request during the constructor finds null, which
    // Resolve reports.
    if (!std::exchange(binding._making, true)) binding._make(binding);
    return binding._instance;
}

}  // namespace engine
