#pragma once

#include <optional>
#include <string>

#include "engine/tween/ease.h"
#include "frame/helpers/coroutine_item.h"

// Ready-made routines. Given a component as its owner, each helper starts at once and returns a
// CoroutineItem. Given a Chain, it returns a CoroutineChainItem:
//
//     MoveTo(Chain{*this, true}, 1, there).Then(ScaleTo(Chain{*this, false}, 1, kZero));
//
// Times are game time unless the name says otherwise, and an `onEnd` may be empty.
namespace CoroutineTemplate {

using Action = std::function<void()>;
using Counted = std::function<void(int)>;
using Progress = std::function<void(float)>;

struct Chain {
    engine::Component& owner;
    bool chainHead;
};

inline engine::Curve LinearCurve() {
    return engine::Curve::Linear();
}

inline engine::Curve EaseInOutCurve() {
    return engine::Curve::EaseInOut();
}

struct Settings {
    bool invokeOnceBeforeDelay = false;
    float delay = 0;
    bool pingPong = false;
    bool repeat = false;
    float interval = 0;  // after each pass
    engine::Curve curve = LinearCurve();
};

// The components of a vector that a helper writes.
enum class Axis { X, Y, Z, XY, XZ, YZ, ALL };
enum class Space { World, Local };

// How a node is to be moved, scaled or turned.
struct Motion {
    engine::Ref<engine::Node> transform;  // the owner's, unless given
    Axis axis = Axis::ALL;
    Space space = Space::World;  // a scale is always local
    Action onEnd;
    Settings settings;
};

namespace detail {

engine::Routine WaitAndDo(engine::Wait (*wait)(float), float time, Action action);
engine::Routine RepeatAfterWaits(int repetitions, float interval, Counted action, Action onEnd);
// Endless without a number of repetitions.
engine::Routine RepeatBeforeWaits(std::optional<int> repetitions, engine::Vec2 intervalRange, Counted action,
                                  Action onEnd);
engine::Routine Lerp(float time, Progress action, Action onEnd, Settings settings);
engine::Routine ChangeColor(float time, engine::Ref<engine::Graphic> graphic, engine::Color to,
                            bool alphaOnly, Action onEnd, Settings settings);
engine::Routine MoveTo(float time, engine::Vec3 to, Motion motion);
engine::Routine ScaleTo(float time, engine::Vec3 to, Motion motion);
engine::Routine RotateTo(float time, engine::Vec3 to, Motion motion);
engine::Routine Rotate(float time, engine::Vec3 by, Motion motion);
engine::Routine CheckInternetConnection(std::function<void(bool)> callback, float timeout, std::string url);

// Not clamped.
template <class T>
T Mix(const T& from, const T& to, float k) {
    return from + (to - from) * k;
}
engine::Quat Mix(const engine::Quat& from, const engine::Quat& to, float k);

template <class Function, class... Args>
CoroutineItem Run(engine::Component& owner, Function function, Args... args) {
    return {owner, [=] { return function(args...); }, true};
}

template <class Function, class... Args>
CoroutineChainItem Run(Chain chain, Function function, Args... args) {
    return {chain.owner, [=] { return function(args...); }, chain.chainHead};
}

Motion Of(engine::Component& owner, Motion motion);

inline Motion Of(Chain chain, Motion motion) {
    return Of(chain.owner, std::move(motion));
}

}  // namespace detail

auto WaitAndDoCoroutine(auto&& owner, float time, const Action& action) {
    return detail::Run(owner, detail::WaitAndDo, engine::Seconds, time, action);
}

auto WaitAndDoCoroutineUnscaled(auto&& owner, float time, const Action& action) {
    return detail::Run(owner, detail::WaitAndDo, engine::RealSeconds, time, action);
}

auto DoAfterNextFrameCoroutine(auto&& owner, const Action& action) {
    return WaitAndDoCoroutine(owner, 0, action);
}

// Waits before each action. The other three forms wait after it.
auto RepeatCoroutine(auto&& owner, int repetitions, float interval, const Counted& action,
                     const Action& onEnd = {}) {
    return detail::Run(owner, detail::RepeatAfterWaits, repetitions, interval, action, onEnd);
}

auto RepeatCoroutine(auto&& owner, int repetitions, engine::Vec2 intervalRange, const Counted& action,
                     const Action& onEnd = {}) {
    return detail::Run(owner, detail::RepeatBeforeWaits, repetitions, intervalRange, action, onEnd);
}

auto RepeatCoroutine(auto&& owner, engine::Vec2 intervalRange, const Counted& action) {
    return detail::Run(owner, detail::RepeatBeforeWaits, std::nullopt, intervalRange, action, Action());
}

auto RepeatCoroutine(auto&& owner, float interval, const Counted& action) {
    return RepeatCoroutine(owner, engine::Vec2(interval), action);
}

// Gives `action` the eased progress in every frame.
auto LerpCoroutine(auto&& owner, float time, const Progress& action, const Action& onEnd = {},
                   const Settings& settings = {}) {
    return detail::Run(owner, detail::Lerp, time, action, onEnd, settings);
}

// For a float, a colour, a vector or a rotation.
template <class T>
auto LerpCoroutine(auto&& owner, float time, T from, T to,
                   const std::type_identity_t<std::function<void(T)>>& action, const Action& onEnd = {},
                   const Settings& settings = {}) {
    const Progress mix = [=](float k) { action(detail::Mix(from, to, k)); };
    return LerpCoroutine(owner, time, mix, onEnd, settings);
}

// The following go from the value that they find when they start.
auto ChangeColor(auto&& owner, float time, engine::Ref<engine::Graphic> graphic, engine::Color to,
                 const Action& onEnd = {}, const Settings& settings = {}) {
    return detail::Run(owner, detail::ChangeColor, time, graphic, to, false, onEnd, settings);
}

auto ChangeAlpha(auto&& owner, float time, engine::Ref<engine::Graphic> graphic, float to,
                 const Action& onEnd = {}, const Settings& settings = {}) {
    return detail::Run(owner, detail::ChangeColor, time, graphic, engine::Color(to), true, onEnd, settings);
}

auto MoveTo(auto&& owner, float time, engine::Vec3 position, const Motion& motion = {}) {
    return detail::Run(owner, detail::MoveTo, time, position, detail::Of(owner, motion));
}

auto ScaleTo(auto&& owner, float time, engine::Vec3 scale, const Motion& motion = {}) {
    return detail::Run(owner, detail::ScaleTo, time, scale, detail::Of(owner, motion));
}

// To Euler angles, the short way.
auto RotateTo(auto&& owner, float time, engine::Vec3 degrees, const Motion& motion = {}) {
    return detail::Run(owner, detail::RotateTo, time, degrees, detail::Of(owner, motion));
}

// By whole angles.
auto Rotate(auto&& owner, float time, engine::Vec3 degrees, const Motion& motion = {}) {
    return detail::Run(owner, detail::Rotate, time, degrees, detail::Of(owner, motion));
}

// True only if a HEAD request to that address is answered with status 200 within `timeout` real seconds.
auto CheckInternetConnection(auto&& owner, const std::function<void(bool)>& callback, float timeout,
                             const std::string& echoServer) {
    return detail::Run(owner, detail::CheckInternetConnection, callback, timeout, echoServer);
}

}  // namespace CoroutineTemplate
