#pragma once

#include "engine/scene/component.h"

// Destroys its node some time after it is enabled.
class AutoDestroy : public engine::Component {
public:
    float delayInSeconds = 1;

private:
    void OnEnable() override { node.Destroy(delayInSeconds); }
};
