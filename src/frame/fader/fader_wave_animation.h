#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "frame/fader/routine_fader_animation.h"

namespace Orvik::SceneFader {

// Strips fill the screen from the right and from the left by turns.
class FaderWaveAnimation : public RoutineFaderAnimation {
public:
    std::vector<engine::Template<engine::Image>> wavePrefabs;
    engine::Ref<engine::LayoutGroup> waveParrent;
    float animationTime = 0;
    float waveCount = 0;  // rounded up
    engine::Ref<engine::CanvasGroup> loadingText;

private:
    void Awake() override;
    engine::Routine Animate(bool covered) override;
    void JumpTo(bool covered) override;

    std::vector<engine::Ref<engine::Image>> parts;
};

}  // namespace Orvik::SceneFader
