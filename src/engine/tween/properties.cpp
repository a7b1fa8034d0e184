// The tweens of particular properties. Their getters and setters may hold the target by reference, because
// a tween never runs once its target is gone.

#include <cmath>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

namespace engine::tween {
namespace {

using detail::TweenState;

// Every property tween is made here, with its value carried in a Vec4 whatever its type. Nothing
// is read yet: `read` is called when the tween begins, after any delay, so it starts from the
// value of that moment. Marking the owner as the target lets tween::Kill find it by that object.
TweenState& Make(const Object& target, std::function<Vec4()> read, std::function<void(Vec4)> write, Vec4 end,
                 float duration) {
    TweenState& state = detail::AddTween(target, duration);
    state.ownerIsTarget = true;
    state.read = std::move(read);
    state.write = std::move(write);
    state.end = end;
    return state;
}

template <Vec3 (Node::*Get)() const, void (Node::*Set)(Vec3)>
TweenState& OfVector(Node& node, Vec3 end, float duration) {
    return Make(
        node, [&node] { return Vec4((node.*Get)(), 0); }, [&node](Vec4 value) { (node.*Set)(Vec3(value)); },
        Vec4(end, 0), duration);
}

// The number fills all four components, and only x is written back. The cast lets a getter return
// an int as well.
template <class Get, class Set>
TweenState& OfNumber(const Object& target, Get get, Set set, float end, float duration) {
    return Make(
        target, [get] { return Vec4(static_cast<float>(get())); }, [set](Vec4 value) { set(value.x); },
        Vec4(end), duration);
}

// Keeps a reference to `field`, so the field must live as long as the target; callers pass members
// of the target itself.
Tween OfField(const Object& target, float& field, float end, float duration) {
    return Tween(OfNumber(
        target, [&field] { return field; }, [&field](float value) { field = value; }, end, duration));
}

// One component of a vector property; the others stay free.
template <class Target, class Vector>
Tween OfAxis(Target& target, Vector (Target::*get)() const, void (Target::*set)(Vector), int axis, float end,
             float duration) {
    // Reads the vector afresh for each write and changes one component, so LocalMoveX and
    // LocalMoveY can run on one node together without undoing each other.
    const auto setAxis = [&target, get, set, axis](float value) {
        Vector vector = (target.*get)();
        vector[axis] = value;
        (target.*set)(vector);
    };
    return Tween(OfNumber(
        target, [&target, get, axis] { return (target.*get)()[axis]; }, setAxis, end, duration));
}

Tween WithArc(TweenState& state, float height) {
    // A parabola that is 0 at both ends and `height` in the middle: 4 * height * 0.5 * 0.5. It
    // gets the uneased time, so the arc stays even while the path below it follows the ease.
    state.wobble = [height](float t) { return Vec4(0, 4 * height * t * (1 - t), 0, 0); };
    return Tween(state);
}

Tween WithTurn(TweenState& state, Turn turn) {
    // TweenState::Begin then drops whole turns from the way to go.
    state.shortestTurn = turn == Turn::Shortest;
    return Tween(state);
}

Tween WithoutTarget(TweenState& state) {
    // The owner only limits how long the tween lives. tween::Kill on that object passes over it.
    state.ownerIsTarget = false;
    return Tween(state);
}

}  // namespace

Tween Move(Node& node, Vec3 end, float duration) {
    return Tween(OfVector<&Node::Position, &Node::SetPosition>(node, end, duration));
}

Tween LocalMove(Node& node, Vec3 end, float duration) {
    return Tween(OfVector<&Node::LocalPosition, &Node::SetLocalPosition>(node, end, duration));
}

Tween LocalMoveX(Node& node, float end, float duration) {
    return OfAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, end, duration);
}

Tween LocalMoveY(Node& node, float end, float duration) {
    return OfAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, end, duration);
}

Tween Jump(Node& node, Vec3 end, float height, float duration) {
    return WithArc(OfVector<&Node::Position, &Node::SetPosition>(node, end, duration), height);
}

Tween LocalJump(Node& node, Vec3 end, float height, float duration) {
    return WithArc(OfVector<&Node::LocalPosition, &Node::SetLocalPosition>(node, end, duration), height);
}

// The three Euler angles are eased separately, each as a plain number of degrees, so the path is
// not one turn about a single axis.
Tween Rotate(Node& node, Vec3 end, float duration, Turn turn) {
    return WithTurn(OfVector<&Node::Euler, &Node::SetEuler>(node, end, duration), turn);
}

Tween LocalRotate(Node& node, Vec3 end, float duration, Turn turn) {
    return WithTurn(OfVector<&Node::LocalEuler, &Node::SetLocalEuler>(node, end, duration), turn);
}

Tween RotateBy(Node& node, Vec3 degrees, float duration) {
    // `applied` is the turn that this tween has put in so far. Each write takes it out and puts
    // the wanted one in, so going from 30 to 40 degrees about one axis adds 10. The node's current
    // rotation is built on rather than overwritten, and so a change made elsewhere in between is
    // kept.
    const auto turnOn = [&node, applied = kNoRotation](Vec4 angles) mutable {
        const Quat wanted = FromEuler(Vec3(angles));
        node.SetLocalRotation(node.LocalRotation() * glm::conjugate(std::exchange(applied, wanted)) * wanted);
    };
    return Tween(Make(
        node, [] { return Vec4(0); }, turnOn, Vec4(degrees, 0), duration));
}

Tween Scale(Node& node, Vec3 end, float duration) {
    return Tween(OfVector<&Node::LocalScale, &Node::SetLocalScale>(node, end, duration));
}

Tween Scale(Node& node, float end, float duration) {
    return Scale(node, Vec3(end), duration);
}

Tween ShakeScale(Node& node, float duration, float strength, int vibrations) {
    // The end is zero and the tween relative, so the way to go is nothing and the scale rests at
    // its start value while the wobble plays on top. Without SetRelative the node would shrink to
    // zero.
    TweenState& state = OfVector<&Node::LocalScale, &Node::SetLocalScale>(node, kZero, duration);
    // `vibrations` counts half waves: 10 gives five full swings. The swing fades evenly from
    // `strength` to 0, so the scale ends where it began.
    state.wobble = [strength, vibrations](float t) {
        return Vec4(strength * (1 - t) * std::sin(t * kPi * static_cast<float>(vibrations)));
    };
    return Tween(state).SetRelative();
}

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return OfField(group, group.alpha, alpha, duration);
}

Tween Fade(Graphic& graphic, float alpha, float duration) {
    return OfField(graphic, graphic.color.a, alpha, duration);
}

Tween Fade(Material& material, float alpha, float duration) {
    return OfField(material, material.color.a, alpha, duration);
}

// Eases alpha along with the colour, so a Fade of the same material running at the same time
// writes the same alpha; the tween made later has the last word each frame.
Tween Tint(Material& material, Color end, float duration) {
    return Tween(Make(
        material, [&material] { return material.color; },
        [&material](Color value) { material.color = value; }, end, duration));
}

Tween Fill(Image& image, float end, float duration) {
    return OfField(image, image.fillAmount, end, duration);
}

Tween AnchoredX(RectTransform& rect, float end, float duration) {
    return OfAxis(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, 0, end,
                  duration);
}

Tween AnchoredY(RectTransform& rect, float end, float duration) {
    return OfAxis(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, 1, end,
                  duration);
}

// `owner` must not be null, as it is dereferenced here. What `get` and `set` refer to must last as
// long as it does.
Tween Float(const Object* owner, std::function<float()> get, std::function<void(float)> set, float end,
            float duration) {
    return WithoutTarget(OfNumber(*owner, std::move(get), std::move(set), end, duration));
}

Tween Int(const Object* owner, std::function<int()> get, std::function<void(int)> set, int end,
          float duration) {
    // The tween runs on floats, which hold whole numbers exactly up to 16777216. `set` is called
    // on each update, even when the rounded number is the same as before.
    const auto setRounded = [set = std::move(set)](float value) { set(RoundToInt(value)); };
    return WithoutTarget(OfNumber(*owner, std::move(get), setRounded, static_cast<float>(end), duration));
}

}  // namespace engine::tween
