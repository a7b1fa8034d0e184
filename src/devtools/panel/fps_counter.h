#pragma once

#include "engine/scene/component.h"

namespace Orvik::DeveloperUtilities {

// Shows the frame rate in the text on its node.
class FPSCounter : public engine::Component {
public:
    static constexpr const char* DisplayFormat = "{0} FPS";

    engine::Ref<engine::Text> fpsText;

    float AverageFramerate() const { return _averageFramerate; }

private:
    static constexpr float refresh = 0;  // seconds between two readings

    void OnValidate() override;
    void Update() override;

    float timer = 0;
    float _averageFramerate = 0;
};

}  // namespace Orvik::DeveloperUtilities
