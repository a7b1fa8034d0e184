#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "frame/fader/scene_fader_animation.h"

namespace Orvik::SceneFader {

// Images that grow and fade together.
class FaderCircleAnimation : public BaseSceneFaderAnimation {
public:
    struct AnimationData {
        engine::Ref<engine::Image> image;
        float showScaleSize = 0;
        float hideScaleSize = 0;
        float showScaleDuration = 0;
        float hideScaleDuration = 0;
        float showFadeDuration = 0;
        float hideFadeDuration = 0;
        bool showFadeOut = false;  // flashes up and is gone again by the time the screen is covered
        engine::Ease scaleEase = engine::kDefaultEase;
        engine::Ease fadeEase = engine::kDefaultEase;
    };

    std::vector<AnimationData> animationItems;
    engine::Ref<engine::Image> logo;

    void Show(Callback callback) override;
    void Hide(Callback callback) override;
    void ShowImmediately() override;
    void HideImmediately() override;

private:
    engine::Sequence BeginSequence();
    void CollapseItems();

    engine::Tween _sequence;
};

}  // namespace Orvik::SceneFader
