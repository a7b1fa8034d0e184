/*
 * Provides the shared shrink, squeeze, bump and scatter helpers; the two-step movements start
 * their second half when the first completes.
 */
#include "gameplay/objects/motions.h"

#include "frame/helpers/extensions.h"

using namespace engine;

namespace motions {

Tween Reappear(Node& node, Vec3 localPosition) {
    constexpr float kHalfTime = 0.2f;
    tween::Kill(node);
    return tween::Scale(node, 0, kHalfTime).SetEase(Ease::Linear).OnComplete(&node, [&node, localPosition] {
        // Moved at zero scale, so the change of place isn't seen.
        node.SetLocalPosition(localPosition);
        tween::Scale(node, 1, kHalfTime).SetEase(Ease::Linear);
    });
}

void ResizeZone(Node& node, Vec3 scale) {
    tween::Kill(node);
    tween::Scale(node, scale, 0.25f);
}

bool Punch(Object& owner, bool& isRunning, Node& node, const Curve& curve) {
    // Tests and sets the flag in one step; if it was already set, the running squeeze is left
    // untouched.
    if (std::exchange(isRunning, true)) return false;
    tween::Kill(node, true);
    tween::Scale(node, {0.7f, 0.7f, 0.5f}, 0.2f).SetEase(curve).OnComplete(&owner, [&isRunning] {
        isRunning = false;
    });
    return true;
}

void Bump(Node& node, float amount) {
    constexpr float kHalfTime = 0.1f;
    // Relative steps: a scale of 1 bumped by 0.2 goes to 1.2 and back to 1.
    tween::Scale(node, amount, kHalfTime).SetRelative().OnComplete(&node, [&node, amount] {
        tween::Scale(node, -amount, kHalfTime).SetRelative();
    });
}

Vec3 Scatter(Vec3 around, Vec2 range) {
    const float x = Extensions::GetRandom(range);
    const float z = Extensions::GetRandom(range);
    return {around.x + x, 2 * around.y, around.z + z};
}

}  // namespace motions
