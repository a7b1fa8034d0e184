/*
 * Declares a tweened fade with public settings; the private handle belongs to the circle's endless
 * spin, and is kept so that Hide can kill it.
 */
#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "frame/fader/scene_fader_animation.h"

namespace Orvik::SceneFader {

// A plain fade, with a turning circle and a loading text.
class FaderBlackScreenAnimation : public BaseSceneFaderAnimation {
public:
    float fadeTime = 0.5f;
    engine::Ease fadeEase = engine::kDefaultEase;
    engine::Ref<engine::CanvasGroup> content;
    engine::Ref<engine::Image> circle;
    engine::Ref<engine::Text> loadingText;
    std::string loadingTextStr = "Loading";
    // At 1 the text runs through its four states in 4 seconds.
    float dotsSpeed = 1;
    // Seconds for one full turn, so 5 averages 72 degrees a second.
    float circleRotateTime = 5;

    void Show(Callback callback) override;
    void Hide(Callback callback) override;
    void ShowImmediately() override;
    void HideImmediately() override;

private:
    engine::Tween _circleRotation;
};

}  // namespace Orvik::SceneFader
