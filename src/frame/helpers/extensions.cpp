/*
 * Small helpers for random numbers, clamped sums, switching nodes on and off, and waiting for
 * several routines at once.
 */
#include "frame/helpers/extensions.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/machine/machine.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace Extensions {
namespace {

Routine WaitForEach(std::vector<RoutineHandle> running) {
    for (const RoutineHandle& routine : running) co_await routine;
}

}  // namespace

float GetRandom(Vec2 range) {
    return Random().Range(range.x, range.y);
}

// Adds in 64 bits, where two ints can't overflow, then clamps: 2147483647 + 1 gives 2147483648,
// which comes back as 2147483647.
int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

void SetActive(Node& object) {
    object.SetActive(true);
}

void SetActive(Component& component) {
    SetActive(component.node);
}

void SetInactive(Node& object) {
    object.SetActive(false);
}

void SetInactive(Component& component) {
    SetInactive(component.node);
}

RectTransform* GetRectTransform(const Component& component) {
    return component.node.Get<RectTransform>();
}

// Not a coroutine itself, so the routines start during the call, even if nobody awaits the result
// yet. WaitForEach takes the handles by value, which keeps them alive in its own frame while it
// waits.
Routine WaitAll(Component& owner, std::vector<Routine> routines) {
    std::vector<RoutineHandle> running;
    for (Routine& routine : routines) running.push_back(owner.StartRoutine(std::move(routine)));
    return WaitForEach(std::move(running));
}

RandomSource FreshRandomSource() {
    return RandomSource(std::bit_cast<std::uint64_t>(GetMachine().UnixTime()));
}

}  // namespace Extensions
