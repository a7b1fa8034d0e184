/*
 * Makes routines for waits, repeats, moves, scales, turns, colour changes and a connection check.
 * Moves, scales, turns and colours share one path: a writer that turns progress k into a value is
 * built and handed to Lerp, which does the timing. Their builders are plain functions, so the
 * start value is read when they are called and not after the delay.
 */
#include "frame/helpers/coroutine_template.h"

#include <array>

#include "engine/machine/machine.h"
#include "engine/time/time.h"
#include "engine/ui/graphics.h"
#include "frame/helpers/extensions.h"

using namespace engine;

namespace CoroutineTemplate::detail {
namespace {

// One of a node's vectors.
struct Property {
    Vec3 (Node::*get)() const;
    void (Node::*set)(Vec3);
};

// `chosen` on the axes named, and `others` on the rest.
Vec3 Select(Axis axis, Vec3 chosen, Vec3 others) {
    // Indexed by the number of the Axis value, so the order here must match the enum's. A value
    // past the table throws.
    static constexpr std::array<glm::bvec3, 7> kMasks{
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}}};
    return glm::mix(others, chosen, kMasks.at(static_cast<std::size_t>(axis)));
}

Property EulerIn(Space space) {
    return space == Space::World ? Property{&Node::Euler, &Node::SetEuler}
                                 : Property{&Node::LocalEuler, &Node::SetLocalEuler};
}

Vec3 ValueOf(Property property, const Motion& motion) {
    return std::invoke(property.get, *motion.transform);
}

Routine Change(Property property, float time, Vec3 to, const Motion& motion) {
    // Holds a copy of motion, since Lerp runs on after this call has returned.
    const Progress write = [=, from = ValueOf(property, motion)](float k) {
        // Axes left alone are read afresh at each step, so other code may move them meanwhile.
        const Vec3 value = Select(motion.axis, Mix(from, to, k), ValueOf(property, motion));
        std::invoke(property.set, *motion.transform, value);
    };
    return Lerp(time, write, motion.onEnd, motion.settings);
}

// Euler angles don't read back as they were written, so the axes left alone are taken from the start.
Routine Turn(float time, Vec3 by, const Motion& motion) {
    const Property euler = EulerIn(motion.space);
    const Progress write = [=, from = ValueOf(euler, motion)](float k) {
        std::invoke(euler.set, *motion.transform, from + Select(motion.axis, by, kZero) * k);
    };
    return Lerp(time, write, motion.onEnd, motion.settings);
}

}  // namespace

Quat Mix(const Quat& from, const Quat& to, float k) {
    // q and -q are the same rotation, and the flip takes the shorter way round. It also keeps the
    // blend from vanishing before it is normalized.
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - k) + nearer * k);
}

Motion Of(Component& owner, Motion motion) {
    if (!motion.transform) motion.transform = owner.node;
    return motion;
}

Routine WaitAndDo(Wait (*wait)(float), float time, Action action) {
    co_await wait(time);
    if (action) action();
}

// Waits first: 3 repetitions at 2 seconds act at 2, 4 and 6, and onEnd follows at 6.
Routine RepeatAfterWaits(int repetitions, float interval, Counted action, Action onEnd) {
    for (int i = 0; i < repetitions; ++i) {
        co_await Seconds(interval);
        action(i);
    }
    if (onEnd) onEnd();
}

// Acts first: 3 repetitions at 2 seconds act at 0, 2 and 4, and onEnd comes at 6. Without a count
// it runs until stopped and doesn't reach onEnd.
Routine RepeatBeforeWaits(std::optional<int> repetitions, Vec2 intervalRange, Counted action, Action onEnd) {
    for (int i = 0; !repetitions || i < *repetitions; ++i) {
        action(i);
        const bool fixed = intervalRange.x == intervalRange.y;
        const float interval = fixed ? intervalRange.x : Extensions::GetRandom(intervalRange);
        co_await Seconds(interval);
    }
    if (onEnd) onEnd();
}

Routine Lerp(float time, Progress action, Action onEnd, Settings settings) {
    const Curve& curve = settings.curve;
    if (settings.delay > 0) {
        // Puts the start value in place, so that it shows during the delay.
        if (settings.invokeOnceBeforeDelay) action(curve.Evaluate(0));
        co_await Seconds(settings.delay);
    }
    do {
        // A time of 0 skips both loops, so t / time never divides by zero.
        for (float t = 0; t < time; t += Time::Delta()) {
            action(curve.Evaluate(t / time));
            co_await NextFrame();
        }
        for (float t = time; settings.pingPong && t > 0; t -= Time::Delta()) {
            action(curve.Evaluate(t / time));
            co_await NextFrame();
        }
        // The loops stop short of the end, so the exact last value is written here: with steps of
        // 0.25 over 1 second they write 0 to 0.75, and this adds 1.
        action(curve.Evaluate(settings.pingPong ? 0 : 1));
        // Called once a round when repeating.
        if (onEnd) onEnd();
        co_await Seconds(settings.interval);
    } while (settings.repeat);
}

Routine ChangeColor(float time, Ref<Graphic> graphic, Color to, bool alphaOnly, Action onEnd,
                    Settings settings) {
    const Progress write = [=, from = graphic->color](float k) {
        const Color color = Mix(from, to, k);
        // Keeps the red, green and blue of the moment, not those of the start.
        graphic->color = alphaOnly ? Extensions::WithAlpha(graphic->color, color.a) : color;
    };
    return Lerp(time, write, std::move(onEnd), std::move(settings));
}

Routine MoveTo(float time, Vec3 to, Motion motion) {
    const Property world{&Node::Position, &Node::SetPosition};
    const Property local{&Node::LocalPosition, &Node::SetLocalPosition};
    return Change(motion.space == Space::World ? world : local, time, to, motion);
}

Routine ScaleTo(float time, Vec3 to, Motion motion) {
    return Change({&Node::LocalScale, &Node::SetLocalScale}, time, to, motion);
}

Routine RotateTo(float time, Vec3 to, Motion motion) {
    const Vec3 change = to - ValueOf(EulerIn(motion.space), motion);
    // Each axis takes the shorter way: from 10 to 350 the change is 340, and less 360 it is -20.
    return Turn(time, change - 360.0f * glm::round(change / 360.0f), motion);
}

Routine Rotate(float time, Vec3 by, Motion motion) {
    // Not shortened, so 720 makes two full turns.
    return Turn(time, by, motion);
}

Routine CheckInternetConnection(std::function<void(bool)> callback, float timeout, std::string url) {
    constexpr int kOk = 200;
    const HttpRequest request{.url = url, .timeout = timeout, .method = HttpRequest::Method::Head};
    const auto call = GetMachine().Http().Send(request);
    while (!call->Poll()) co_await NextFrame();
    const HttpResponse& response = *call->Poll();
    // Another status, such as 204, gives false, as does an error. The callback is called unchecked
    // and must not be empty.
    callback(response.error.empty() && response.status == kOk);
}

}  // namespace CoroutineTemplate::detail
