/*
 * Fades a canvas group with tweens while a circle spins beside the loading text. Show starts the
 * spin, Hide stops it when its fade ends, and the immediate calls set the alpha with no tween.
 */
#include "frame/fader/fader_black_screen_animation.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "frame/fader/loading_text.h"

using namespace engine;

namespace Orvik::SceneFader {

void FaderBlackScreenAnimation::Show(Callback callback) {
    tween::Fade(*content, 1, fadeTime)
        .SetEase(fadeEase)
        .OnUpdate(this, [this] { loadingText->text = WithLoadingDots(loadingTextStr, dotsSpeed); })
        .OnComplete(this, [callback] { Call(callback); });
    // The loop has no end of its own, so a spin left from an earlier Show is killed before its
    // handle is overwritten.
    _circleRotation.Kill();
    _circleRotation =
        tween::Rotate(circle->node, {0, 0, -360}, circleRotateTime, tween::Turn::Whole).SetLoops(kForever);
}

void FaderBlackScreenAnimation::Hide(Callback callback) {
    tween::Fade(*content, 0, fadeTime).SetEase(fadeEase).OnComplete(this, [this, callback] {
        _circleRotation.Kill();
        Call(callback);
    });
}

void FaderBlackScreenAnimation::ShowImmediately() {
    node.SetActive(true);
    content->alpha = 1;
}

void FaderBlackScreenAnimation::HideImmediately() {
    content->alpha = 0;
}

}  // namespace Orvik::SceneFader
