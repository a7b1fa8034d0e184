#pragma once

#include <string>

#include "engine/tween/ease.h"
#include "frame/fader/scene_fader_animation.h"

namespace Orvik::SceneFader {

// A wide picture that fades in and scrolls by, with a turning circle and a loading text.
class FaderScrollingAnimation : public BaseSceneFaderAnimation {
public:
    float fadeTime = 0.5f;
    engine::Ease fadeEase = engine::kDefaultEase;
    engine::Ref<engine::Image> fadeImage;  // its pivot starts at the screen's bottom left corner
    engine::Ref<engine::Image> loadingCircle;
    engine::Ref<engine::CanvasGroup> loadingTextCanvas;
    engine::Ref<engine::Text> loadingText;
    std::string loadingTextStr = "Loading";
    float dotsSpeed = 1;

    void Show(Callback callback) override;
    void Hide(Callback callback) override;
    void ShowImmediately() override;
    void HideImmediately() override;

private:
    void JumpTo(float alpha);
};

}  // namespace Orvik::SceneFader
