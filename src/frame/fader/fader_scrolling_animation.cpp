/*
 * Fades in a wide image, a circle and the loading text, while the image scrolls left by its own
 * width. Show's callback hangs on the image's fade and not on the scroll, which runs on for much
 * longer.
 */
#include "frame/fader/fader_scrolling_animation.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "frame/fader/loading_text.h"

using namespace engine;

namespace Orvik::SceneFader {

void FaderScrollingAnimation::Show(Callback callback) {
    constexpr float kFadesInAScroll = 20;
    // The scroll works on the node and outlives the fade, so one left from the last Show is killed
    // before the image goes back to its start.
    tween::Kill(fadeImage->node);
    fadeImage->node.SetPosition(kZero);
    tween::Fade(*loadingTextCanvas, 1, fadeTime).SetEase(fadeEase);
    tween::Fade(*loadingCircle, 1, fadeTime).SetEase(fadeEase);
    tween::Fade(*fadeImage, 1, fadeTime)
        .SetEase(fadeEase)
        .OnUpdate(this, [this] { loadingText->text = WithLoadingDots(loadingTextStr, dotsSpeed); })
        .OnComplete(this, [callback] { Call(callback); });

    const float width = fadeImage->PreferredWidth();
    tween::Move(fadeImage->node, {-width, 0, 0}, kFadesInAScroll * fadeTime);
    // The circle turns one degree for each unit scrolled: a width of 1800 gives five turns, in 10
    // seconds when fadeTime is 0.5.
    tween::Rotate(loadingCircle->node, {0, 0, -width}, kFadesInAScroll * fadeTime).SetEase(Ease::Linear);
}

void FaderScrollingAnimation::Hide(Callback callback) {
    tween::Fade(*loadingTextCanvas, 0, fadeTime);
    tween::Fade(*loadingCircle, 0, fadeTime);
    tween::Fade(*fadeImage, 0, fadeTime).SetEase(fadeEase).OnComplete(this, [callback] { Call(callback); });
}

void FaderScrollingAnimation::ShowImmediately() {
    node.SetActive(true);
    JumpTo(1);
}

void FaderScrollingAnimation::HideImmediately() {
    JumpTo(0);
}

void FaderScrollingAnimation::JumpTo(float alpha) {
    fadeImage->color.a = loadingTextCanvas->alpha = alpha;
    // The text stays empty until the next Show writes it again.
    loadingText->text.clear();
}

}  // namespace Orvik::SceneFader
