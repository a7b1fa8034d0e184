/*
 * Plays a wipe in two halves with two sheets. Covering moves the upper sheet to its resting place
 * and then swaps the lower one in; uncovering moves the lower one away and puts the upper one back
 * at its start, ready for the next cover.
 */
#include "frame/fader/fader_up_to_down_animation.h"

#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace Orvik::SceneFader {

namespace {

void Put(RectTransform& image, float y, bool visible) {
    // A tween still running would move the sheet on from the new position.
    tween::Kill(image);
    image.SetAnchoredPosition({image.AnchoredPosition().x, y});
    image.node.SetActive(visible);
}

}  // namespace

void FaderUpToDownAnimation::Awake() {
    upImageStartY = upImage->AnchoredPosition().y;
    downImageStartY = downImage->AnchoredPosition().y;
}

Routine FaderUpToDownAnimation::Animate(bool covered) {
    const float time = animationTime / 2;
    if (covered) {
        // HideImmediately leaves it switched off in the middle of the screen.
        if (!upImage->node.IsActiveSelf()) Put(*upImage, upImageTargetY, true);
        tween::AnchoredY(*upImage, upImageStartY, time);
        co_await Seconds(time);
        // The swap: the upper sheet is switched off and its twin appears in the covering position.
        JumpTo(true);
    } else {
        tween::AnchoredY(*downImage, downImageTargetY, time);
        co_await Seconds(time);
        Put(*upImage, upImageTargetY, true);
    }
    co_await NextFrame();
}

void FaderUpToDownAnimation::JumpTo(bool covered) {
    Put(*upImage, upImageStartY, false);
    Put(*downImage, downImageStartY, covered);
}

}  // namespace Orvik::SceneFader
