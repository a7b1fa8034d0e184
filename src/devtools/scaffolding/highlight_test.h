#pragma once

#include "engine/scene/component.h"

namespace engine {
class Highlighter;
}

// Tries out the highlighter on its node: it blinks, and drifts between red and green.
class Test : public engine::Component {
private:
    void Start() override;
    void Update() override;
    void Animate();

    engine::Ref<engine::Highlighter> m_highlighter;
    float m_timer = 0;
};
