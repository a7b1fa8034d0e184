#pragma once

#include "ui/screens/base_screens.h"

class GameResourcesController;

namespace Orvik::UI {

// The coin counter.
class CoinsUI : public BaseUIBehaviour {
public:
    engine::Ref<engine::Text> coinsText;

    void Construct(GameResourcesController& resources);

private:
    void Init() override;
    void SetCoinsText();

    engine::Ref<GameResourcesController> _resourcesController;
};

// Pulses whenever the balance rises.
class CoinsPulseUI : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> pulseObjects;
    engine::Vec2 pulseMinMax{1, 1.25f};  // the scales at which a pulse starts and ends
    float pulseDuration = 0.5f;

    void Construct(GameResourcesController& resources);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnCoinsChanged();

    engine::Ref<GameResourcesController> _resourcesController;
    int previousCoinsCount = 0;
    engine::Tween sequence;
};

}  // namespace Orvik::UI
