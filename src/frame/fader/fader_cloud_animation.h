#pragma once

#include <vector>

#include "frame/fader/routine_fader_animation.h"

namespace Orvik::SceneFader {

// Clouds drift in from both sides over a fading background. They are placed as they look when the screen is
// covered, and anchored so that x = 0 is out of sight.
class FaderCloudAnimation : public RoutineFaderAnimation {
public:
    engine::Vec2 minMaxMoveTime{0};
    std::vector<engine::Ref<engine::Image>> leftParts;
    std::vector<engine::Ref<engine::Image>> rightParts;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::CanvasGroup> loadingText;

private:
    struct CloudStartPos {
        engine::Ref<engine::Image> cloud;
        float startPosX;
    };

    void Awake() override;
    engine::Routine Animate(bool covered) override;
    void JumpTo(bool covered) override;
    std::vector<CloudStartPos> AllClouds() const;

    std::vector<CloudStartPos> startLeftPartPos;
    std::vector<CloudStartPos> startRightPartPos;
};

}  // namespace Orvik::SceneFader
