/*
 * Implements the node tree: ownership of children and components, activity, delayed destruction
 * and transforms. Local position, rotation and scale are what is stored; the world matrix is a
 * cache that is marked stale downwards on a change and recomputed upwards when read. Moving a node
 * to another parent passes its unique_ptr from one child list to the other through Detach and
 * Attach. These two don't touch activity, so their callers must bring it up to date, and the
 * callbacks are left to Lifecycle.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

// Along an axis that is squashed to nothing there is no answer, and the value is kept.
Vec3 DivideByScale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(scale[axis]) > 1e-6f) value[axis] /= scale[axis];
    }
    return value;
}

Routine DestroyAfter(Node* node, float delay) {
    co_await Seconds(delay);
    node->Destroy();
}

}  // namespace

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

Node::~Node() = default;

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

// Searches depth first, so a match deep below the first child comes before a match on the second
// child.
Node* Node::Find(std::string_view descendantName) const {
    for (const auto& child : _children) {
        if (child->name == descendantName) return child.get();
        if (Node* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

Node& Node::AddChild(std::string childName, Vec3 localPosition) {
    Node& child = Attach(std::make_unique<Node>(std::move(childName)));
    child._localPosition = localPosition;
    // A new node has no components to call, so copying the parent's flags is enough. Below a
    // living parent, components added to it are then woken at once.
    child._living = _living;
    child._active = _active;
    return child;
}

void Node::SetParent(Node* parent, bool keepWorldPose) {
    if (!_parent) throw std::logic_error("The top node " + name + " can't be given a parent");
    if (!parent) {
        // The topmost node is the scene's hidden root, which is where top-level nodes hang.
        parent = _parent;
        while (parent->_parent) parent = parent->_parent;
    }
    if (parent == _parent) return;
    // A loop in the tree would make every walk up the parents endless. The check comes before
    // Detach, so a refusal leaves the tree as it was.
    for (const Node* above = parent; above; above = above->_parent) {
        if (above == this) throw std::logic_error(name + " can't be put below itself");
    }

    // The world pose has to be read while the old parent still applies.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    parent->Attach(Detach());
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 below a parent scaled by 4 becomes a local scale of 0.5.
        SetLocalScale(DivideByScale(scale, parent->WorldScale()));
    }
    Lifecycle::RefreshActivity(*this);
}

Scene* Node::GetScene() const {
    return _parent ? _parent->GetScene() : _scene;
}

void Node::SetActive(bool active) {
    _activeSelf = active;
    Lifecycle::RefreshActivity(*this);
}

void Node::Destroy(float delay) {
    _doomed = true;
    if (delay > 0) {
        // The node owns the task, so if it is destroyed earlier by other means, Retire ends the
        // wait before the pointer can dangle.
        StartTask(*this, DestroyAfter(this, delay));
    } else {
        Lifecycle::DestroyAtEndOfFrame(*this);
    }
}

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    _localRotation = glm::normalize(rotation);
    MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

Quat Node::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vec3 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void Node::SetPosition(Vec3 position) {
    // Parent() is null for a top-level node, so its world value is stored as the local one. This
    // relies on the hidden root keeping its identity transform; the same goes for SetRotation and
    // ToLocal.
    SetLocalPosition(Parent() ? _parent->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(Parent() ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Node::SetForward(Vec3 direction) {
    if (glm::length(direction) > 1e-7f) SetRotation(LookRotation(direction));
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = Parent() ? _parent->ToLocal(worldPoint) : worldPoint;
    // Undoes position, rotation and scale in the reverse of the order in which the matrix applies
    // them. Without rotation, at x = 1 and scale 2, a parent-space x of 5 becomes (5 - 1) / 2 = 2.
    return DivideByScale(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

Node& Node::TakeNodeUnderConstruction() {
    if (!underConstruction) throw std::logic_error("A component is made with Node::Add");
    // Emptied on use, so each Add serves a single component constructor.
    return *std::exchange(underConstruction, nullptr);
}

void Node::Adopt(std::unique_ptr<Component> component, void (*inject)(Component&, Container&)) {
    Component& added = *_components.emplace_back(std::move(component));
    added._inject = inject;
    // On a dormant node the component just keeps its injector until the whole subtree is brought
    // to life.
    if (_living) Lifecycle::BringToLife(added);
}

Node& Node::Attach(std::unique_ptr<Node> child) {
    Node& attached = *_children.emplace_back(std::move(child));
    attached._parent = this;
    attached.MarkMoved();
    for (const auto& component : attached._components) component->OnParentChanged();
    return attached;
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto place =
        std::find_if(siblings.rbegin(), siblings.rend(), [this](const auto& n) { return n.get() == this; });
    std::unique_ptr<Node> self = std::move(*place);
    // The base of a reverse iterator lies one past its element, hence the minus one.
    siblings.erase(place.base() - 1);
    return self;
}

void Node::CollectComponents(std::vector<Component*>& into, bool includeInactive) const {
    for (const auto& component : _components) into.push_back(component.get());
    for (const auto& child : _children) {
        // The switch is tested on the children only; the node on which the walk begins always
        // contributes its components.
        if (includeInactive || child->_activeSelf) child->CollectComponents(into, includeInactive);
    }
}

void Node::MarkMoved() {
    // If this node is already stale, so is everything below it. OnMoved therefore comes once, and
    // not again until the matrix has been read.
    if (std::exchange(_worldIsStale, true)) return;
    for (const auto& component : _components) component->OnMoved();
    for (const auto& child : _children) child->MarkMoved();
}

void Node::ComputeWorldMatrix() const {
    _world = PoseMatrix(_localPosition, _localRotation, _localScale);
    // Reading the parent's matrix refreshes all the ancestors first, so a fresh node never sits
    // below a stale one, which MarkMoved depends on.
    if (_parent) _world = _parent->WorldMatrix() * _world;
    _worldIsStale = false;
}

}  // namespace engine
