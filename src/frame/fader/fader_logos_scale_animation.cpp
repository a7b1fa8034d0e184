/*
 * Scales the items between 0 and 1 with a staggered start. Ten items with a delay of 0.1 and a
 * time of 1 take 1 + 1 = 2 seconds, as the first one waits too.
 */
#include "frame/fader/fader_logos_scale_animation.h"

#include "engine/tween/tween.h"
#include "frame/helpers/extensions.h"

using namespace engine;

namespace Orvik::SceneFader {

Routine FaderLogosScaleAnimation::Animate(bool covered) {
    const float time = covered ? itemAppearTime : itemHideTime;
    for (const auto& item : items) {
        co_await Seconds(itemAnimationDelay);
        // The item may still be scaling the other way from a transition that was replaced.
        tween::Kill(*item);
        tween::Scale(*item, covered ? 1.0f : 0.0f, time).SetEase(itemAnimationEase);
    }
    co_await Seconds(time);
}

void FaderLogosScaleAnimation::JumpTo(bool covered) {
    // The base class stops the routine first, so the order doesn't change under a running Animate.
    for (const auto& item : Extensions::Shuffle(items)) {
        tween::Kill(*item);
        item->SetLocalScale(covered ? 1 : 0);
    }
}

}  // namespace Orvik::SceneFader
