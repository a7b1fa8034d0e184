#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/fwd.h"
#include "engine/injection/container.h"

namespace engine {

class Scene;

// A scene object: a name, a place in the hierarchy, a transform and components. Its parent owns it.
//
// A node that a scene or a template is still building is dormant: nothing on it runs until the builder has
// returned. A component added to a living node is injected and woken at once.
class Node final : public Object {
public:
    std::string name;

    explicit Node(std::string nodeName);
    Node(const Node&) = delete;
    ~Node() override;

    // Null at the top of a scene.
    Node* Parent() const { return _parent && !_parent->_scene ? _parent : nullptr; }
    std::size_t ChildCount() const { return _children.size(); }
    Node& Child(std::size_t index) const { return *_children.at(index); }
    // A copy of the list, safe to walk while the children change.
    std::vector<Node*> Children() const;
    // The first node of that name below this one.
    Node* Find(std::string_view descendantName) const;
    Node& AddChild(std::string childName, Vec3 localPosition = kZero);
    // Null moves it to the top of its scene. It becomes the last child.
    void SetParent(Node* parent, bool keepWorldPose = true);
    // Null for a node that is not yet part of one.
    Scene* GetScene() const;

    bool IsActiveSelf() const { return _activeSelf; }
    // Living, and switched on together with all its ancestors.
    bool IsActive() const { return _active; }
    void SetActive(bool active);
    // Takes effect at the end of the frame in which `delay` seconds of game time have passed.
    void Destroy(float delay = 0);

    template <class T, class... Args>
    T& Add(Args&&... args) {
        underConstruction = this;
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        void (*inject)(Component&, Container&) = nullptr;
        if constexpr (Container::kIsInjectable<T>) {
            inject = [](Component& self, Container& from) { from.InjectInto(static_cast<T&>(self)); };
        }
        Adopt(std::move(component), inject);
        return added;
    }

    // The first component that is a T, which may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    // On this node or above it.
    template <class T>
    T* GetInParent() const {
        if (T* found = Get<T>()) return found;
        return _parent ? _parent->GetInParent<T>() : nullptr;
    }

    // On this node or below it, depth first.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i) {
            const Node& child = *_children[i];
            if (includeInactive || child._activeSelf) found = child.GetInChildren<T>(includeInactive);
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<Component*> all;
        CollectComponents(all, includeInactive);
        std::vector<T*> found;
        for (Component* component : all) {
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEuler() const { return ToEuler(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    // The product of the scales up the hierarchy.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    // A zero direction keeps the heading.
    void SetForward(Vec3 direction);
    void LookAt(Vec3 point) { SetForward(point - Position()); }

    const Mat4& WorldMatrix() const {
        if (_worldIsStale) ComputeWorldMatrix();
        return _world;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class Component;
    friend class Lifecycle;
    friend class Physics;
    friend class Scene;

    static Node& TakeNodeUnderConstruction();
    void Adopt(std::unique_ptr<Component> component, void (*inject)(Component&, Container&));
    Node& Attach(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void CollectComponents(std::vector<Component*>& into, bool includeInactive) const;
    void MarkMoved();
    void ComputeWorldMatrix() const;

    static inline Node* underConstruction = nullptr;

    Node* _parent = nullptr;
    Scene* _scene = nullptr;  // set on a scene's hidden root only
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _localPosition = kZero;
    Quat _localRotation = kNoRotation;
    Vec3 _localScale = kOne;
    mutable Mat4 _world{1};
    mutable bool _worldIsStale = true;  // when set, it is set on everything below too
    bool _activeSelf = true;
    bool _active = false;
    bool _living = false;
    bool _doomed = false;
};

}  // namespace engine
