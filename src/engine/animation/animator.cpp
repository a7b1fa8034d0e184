/*
 * Advances the current clip's phase around a loop from 0 to 1, applies the pose and fires the cues
 * passed on the way.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"

namespace engine {

void Animator::SetTrigger(const std::string& trigger) {
    const auto found = std::ranges::find(clips, trigger, &AnimationClip::trigger);
    if (found == clips.end()) return;
    _clip = static_cast<std::size_t>(found - clips.begin());
    _phase = 0;
}

void Animator::Update() {
    if (clips.empty()) return;
    const AnimationClip& clip = clips[_clip];
    const float before = _phase;
    const float after = before + Time::Delta() / clip.length;
    _phase = after - std::floor(after);
    if (clip.pose) clip.pose(_phase);
    for (const auto& event : clip.events) {
        // A cue behind the starting phase belongs to the next loop: going from 0.9 to 1.1, one at
        // 0.05 counts as 1.05 and fires.
        const float next = event.phase >= before ? event.phase : event.phase + 1;
        if (next < after) event.action();
    }
}

}  // namespace engine
