/*
 * Scales and fades a list of images in one joined sequence, so the callback comes when the longest
 * of their tweens has ended. Show and Hide both begin by killing the sequence before. A finished
 * Hide collapses the items to zero scale and alpha, which is where the next Show grows from.
 */
#include "frame/fader/fader_circle_animation.h"

#include "engine/ui/graphics.h"

using namespace engine;

namespace Orvik::SceneFader {

void FaderCircleAnimation::Show(Callback callback) {
    node.SetActive(true);
    const Sequence sequence = BeginSequence();
    for (const AnimationData& item : animationItems) {
        Image& image = *item.image;
        // A flash plays its fade twice, up and then back, so each leg gets half the time: 0.6
        // gives 0.3 up and 0.3 down.
        const float fadeTime = item.showFadeDuration / (item.showFadeOut ? 2.0f : 1.0f);
        sequence.Join(
            tween::Scale(image.node, item.showScaleSize, item.showScaleDuration).SetEase(item.scaleEase));
        sequence.Join(tween::Fade(image, 1, fadeTime)
                          .SetEase(item.fadeEase)
                          .SetLoops(item.showFadeOut ? 2 : 1, LoopType::Yoyo));
    }
    sequence.OnComplete(this, [callback] { Call(callback); });
}

void FaderCircleAnimation::Hide(Callback callback) {
    const Sequence sequence = BeginSequence();
    for (const AnimationData& item : animationItems) {
        // Starts from the full shown size, even when Show was cut short.
        sequence.Join(tween::Scale(item.image->node, item.hideScaleSize, item.hideScaleDuration)
                          .From(item.showScaleSize)
                          .SetEase(item.scaleEase));
        sequence.Join(tween::Fade(*item.image, 0, item.hideFadeDuration).SetEase(item.fadeEase));
    }
    sequence.OnComplete(this, [this, callback] {
        Call(callback);
        CollapseItems();
    });
}

void FaderCircleAnimation::ShowImmediately() {
    node.SetActive(true);
    for (const AnimationData& item : animationItems) {
        item.image->node.SetLocalScale(item.showScaleSize);
        item.image->color.a = 1;
    }
    logo->node.SetLocalScale(0);
}

void FaderCircleAnimation::HideImmediately() {
    node.SetActive(false);
    CollapseItems();
}

Sequence FaderCircleAnimation::BeginSequence() {
    // Without this the old tweens would pull at the same images as the new ones.
    _sequence.Kill();
    const Sequence sequence(this);
    _sequence = sequence;
    return sequence;
}

void FaderCircleAnimation::CollapseItems() {
    for (const AnimationData& item : animationItems) {
        item.image->node.SetLocalScale(0);
        item.image->color.a = 0;
    }
}

}  // namespace Orvik::SceneFader
