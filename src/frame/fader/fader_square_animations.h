#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "frame/fader/routine_fader_animation.h"

namespace Orvik::SceneFader {

// A grid of squares that fade a few at a time, in the order that a subclass gives. The grid is made for the
// screen as it is when the component wakes.
class SquareFaderAnimation : public RoutineFaderAnimation {
public:
    std::vector<engine::Template<engine::Image>> horizontalPartPrefabs;  // at least two
    engine::Template<engine::LayoutGroup> verticalPartPrefab;            // one row
    engine::Ref<engine::Node> partParrent;
    float partCountCoef = 120;           // pixels a square
    float partsPerIterationCoef = 0.5f;  // squares started in a frame, for each row
    engine::Ref<engine::CanvasGroup> loadingText;

protected:
    std::vector<engine::Ref<engine::Image>> parts;

private:
    virtual void OrderParts() = 0;

    void Awake() override;
    engine::Routine Animate(bool covered) override;
    void JumpTo(bool covered) override;

    int partsPerIteration = 1;
};

class FaderRandomSquareAnimation : public SquareFaderAnimation {
private:
    void OrderParts() override;
};

// Spreads from a random point.
class FaderWaveSquareAnimation : public SquareFaderAnimation {
private:
    void OrderParts() override;
};

}  // namespace Orvik::SceneFader
