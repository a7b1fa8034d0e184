#pragma once

#include "frame/fader/routine_fader_animation.h"

namespace Orvik::SceneFader {

// One sheet comes down from above, and its twin takes its place and leaves below. Both are placed as they
// look when the screen is covered, and anchored so that y = 0 is out of sight.
class FaderUpToDownAnimation : public RoutineFaderAnimation {
public:
    engine::Ref<engine::RectTransform> upImage;
    engine::Ref<engine::RectTransform> downImage;
    float animationTime = 0;  // of both halves together

private:
    static constexpr float upImageTargetY = 0;
    static constexpr float downImageTargetY = 0;

    void Awake() override;
    engine::Routine Animate(bool covered) override;
    void JumpTo(bool covered) override;

    float upImageStartY = 0;
    float downImageStartY = 0;
};

}  // namespace Orvik::SceneFader
