#pragma once

#include <vector>

#include "engine/tween/ease.h"
#include "frame/fader/routine_fader_animation.h"

namespace Orvik::SceneFader {

// Logos grow one after another until they fill the screen. Each immediate change shuffles their order.
class FaderLogosScaleAnimation : public RoutineFaderAnimation {
public:
    std::vector<engine::Ref<engine::Node>> items;
    float itemAppearTime = 1;
    float itemHideTime = 1;
    float itemAnimationDelay = 0.1f;
    engine::Ease itemAnimationEase = engine::Ease::InOutCubic;

private:
    engine::Routine Animate(bool covered) override;
    void JumpTo(bool covered) override;
};

}  // namespace Orvik::SceneFader
