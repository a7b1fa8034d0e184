#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/scene/scenes.h"

namespace engine {

// Where a new or pooled instance goes. What is left unset stays as the template has it.
struct Placement {
    std::optional<Vec3> position;  // in the world
    std::optional<Quat> rotation;  // in the world
    Node* parent = nullptr;        // null is the top of the loaded scene
};

namespace detail {

class Recipe {
public:
    Recipe(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) {}

    const Node& Prototype() const;
    Node& Instantiate(const Placement& placement) const;

private:
    std::unique_ptr<Node> Build() const;

    std::string _name;
    Builder _build;
    mutable std::unique_ptr<Node> _prototype;
};

template <class T>
T& RootAs(const Node& node) {
    if constexpr (std::is_same_v<T, Node>) {
        return const_cast<Node&>(node);
    } else {
        return *Ref<T>(node.Get<T>());
    }
}

}  // namespace detail

// A way of building a node whose root carries a T (or, as Template<Node>, anything). Copies are the same
// template, and share their pool.
template <class T = Node>
class Template {
public:
    Template() = default;
    Template(std::string name, Builder build)
        : _recipe(std::make_shared<detail::Recipe>(std::move(name), std::move(build))) {}
    // The same template, seen through another component of its root.
    template <class U>
    explicit Template(const Template<U>& other) : _recipe(other.SharedRecipe()) {}

    explicit operator bool() const { return _recipe != nullptr; }

    // An instance that never comes to life, for reading the template's own values.
    const T& Prototype() const { return detail::RootAs<T>(GetRecipe().Prototype()); }

    // A new instance, outside the pool: placed, injected and woken. Below a dormant parent it stays
    // dormant, so a builder can use a template and then adjust it.
    T& Instantiate(const Placement& placement = {}) const {
        return detail::RootAs<T>(GetRecipe().Instantiate(placement));
    }

    const std::shared_ptr<const detail::Recipe>& SharedRecipe() const { return _recipe; }

private:
    const detail::Recipe& GetRecipe() const {
        if (!_recipe) detail::ThrowEmptyReference(typeid(Template*));
        return *_recipe;
    }

    std::shared_ptr<const detail::Recipe> _recipe;
};

}  // namespace engine
