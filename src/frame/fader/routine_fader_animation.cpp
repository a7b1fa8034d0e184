/*
 * Runs a subclass's Animate as the component's routine and calls back when it ends. Every entry
 * stops the running routines first, so a replaced one can't go on to change the cover.
 */
#include "frame/fader/routine_fader_animation.h"

namespace Orvik::SceneFader {

void RoutineFaderAnimation::ShowImmediately() {
    node.SetActive(true);
    StopAllRoutines();
    JumpTo(true);
}

void RoutineFaderAnimation::HideImmediately() {
    StopAllRoutines();
    JumpTo(false);
}

void RoutineFaderAnimation::Play(bool covered, Callback callback) {
    StopAllRoutines();
    StartRoutine(AnimateAndCall(covered, std::move(callback)));
}

// The callback is taken by value so that it lives in the routine across the wait.
engine::Routine RoutineFaderAnimation::AnimateAndCall(bool covered, Callback callback) {
    co_await Animate(covered);
    Call(callback);
}

}  // namespace Orvik::SceneFader
