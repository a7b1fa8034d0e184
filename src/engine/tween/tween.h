#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/fwd.h"
#include "engine/time/routine.h"
#include "engine/tween/ease.h"

namespace engine {

namespace detail {
struct TweenState;
void AdvanceTweens(float seconds);
}  // namespace detail

enum class LoopType { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

// A handle to a value that moves over game time. A tween plays from the frame it is made in, in creation
// order, and reads its start value at its first update. An empty or stale handle is harmless, and awaiting
// one waits for the tween's end.
//
//     tween::Scale(node, 1.2f, 0.1f).SetEase(_curve).OnComplete(this, &Lamp::Rest);
class Tween {
public:
    Tween() = default;
    explicit Tween(detail::TweenState& state);

    Tween SetEase(Ease ease) const;
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    // A sequence can't yoyo.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // The end value is added to the start value; on a sequence, in each of its tweens.
    Tween SetRelative() const;
    // Starts from this value, which is applied at once. One number stands for all components.
    Tween From(float value) const { return From(Vec4(value)); }
    Tween From(Vec3 value) const { return From(Vec4(value, 0)); }
    Tween From(Vec4 value) const;

    // `callback` is a method of `owner` or any callable; it doesn't run once the owner is gone.
    template <class Owner, class Callback>
    Tween OnComplete(Owner* owner, Callback callback) const {
        return SetOnComplete(Bind(owner, std::move(callback)));
    }
    template <class Owner, class Callback>
    Tween OnUpdate(Owner* owner, Callback callback) const {
        return SetOnUpdate(Bind(owner, std::move(callback)));
    }

    bool IsActive() const;
    // With `complete`, applies the end state and runs the completion callback first; an endless tween has
    // neither.
    void Kill(bool complete = false) const;
    Wait operator co_await() const;

private:
    friend class Sequence;

    template <class Owner, class Callback>
    static std::function<void()> Bind(Owner* owner, Callback callback) {
        return [owner = Ref<Owner>(owner), callback = std::move(callback)] {
            if (!owner) return;
            if constexpr (std::is_member_function_pointer_v<Callback>) {
                std::invoke(callback, *owner);
            } else {
                callback();
            }
        };
    }

    Tween SetOnComplete(std::function<void()> callback) const;
    Tween SetOnUpdate(std::function<void()> callback) const;

    Ref<detail::TweenState> _state;
};

// Tweens and callbacks on one time line, filled in the frame it is made in. It ends with its owner but has
// no target, so killing by target reaches neither it nor the tweens in it. Set a tween up before adding it.
class Sequence : public Tween {
public:
    explicit Sequence(const Object* owner);

    // At the end.
    Sequence Append(Tween tween) const;
    // Beside the tween appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float time, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float time, std::function<void()> callback) const;
};

// Each of these tweens has its first argument as its target, and ends with it.
namespace tween {

void Kill(const Object& target, bool complete = false);

Tween Move(Node& node, Vec3 end, float duration);
Tween LocalMove(Node& node, Vec3 end, float duration);
Tween LocalMoveX(Node& node, float end, float duration);
Tween LocalMoveY(Node& node, float end, float duration);
// A move with one arc of that height on top.
Tween Jump(Node& node, Vec3 end, float height, float duration);
Tween LocalJump(Node& node, Vec3 end, float height, float duration);

// To Euler angles, the short way unless the whole angle is asked for or the tween is relative.
enum class Turn { Shortest, Whole };
Tween Rotate(Node& node, Vec3 end, float duration, Turn turn = Turn::Shortest);
Tween LocalRotate(Node& node, Vec3 end, float duration, Turn turn = Turn::Shortest);
// By whole angles about the node's own axes, on top of whatever else turns it.
Tween RotateBy(Node& node, Vec3 degrees, float duration);

Tween Scale(Node& node, Vec3 end, float duration);
Tween Scale(Node& node, float end, float duration);
// Swings the scale to and fro `vibrations` times, fading out.
Tween ShakeScale(Node& node, float duration, float strength, int vibrations);

Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Fade(Material& material, float alpha, float duration);
Tween Tint(Material& material, Color end, float duration);
Tween Fill(Image& image, float end, float duration);
Tween AnchoredX(RectTransform& rect, float end, float duration);
Tween AnchoredY(RectTransform& rect, float end, float duration);

// Any number, through a getter and a setter. These end with their owner and have no target.
Tween Float(const Object* owner, std::function<float()> get, std::function<void(float)> set, float end,
            float duration);
Tween Int(const Object* owner, std::function<int()> get, std::function<void(int)> set, int end,
          float duration);

}  // namespace tween
}  // namespace engine
