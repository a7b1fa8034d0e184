/*
 * Shows the coin balance and pulses a set of nodes when it grows. Both components listen to the
 * same event of the resources controller, which carries no amount, so each handler reads the
 * balance itself. `Construct` has to come before `Init` and `OnEnable`, which use the controller
 * at once.
 */
#include "ui/hud/coins_ui.h"

#include "engine/ui/graphics.h"
#include "frame/data/game_resources_controller.h"

using namespace engine;

namespace Orvik::UI {

void CoinsUI::Construct(GameResourcesController& resources) {
    _resourcesController = resources;
}

void CoinsUI::Init() {
    BaseUIBehaviour::Init();
    SetCoinsText();
    _resourcesController->OnResourcesChanged.Add(this, &CoinsUI::SetCoinsText);
}

void CoinsUI::SetCoinsText() {
    coinsText->text = std::to_string(_resourcesController->Coins());
}

void CoinsPulseUI::Construct(GameResourcesController& resources) {
    _resourcesController = resources;
}

void CoinsPulseUI::OnEnable() {
    _resourcesController->OnResourcesChanged.Add(this, &CoinsPulseUI::OnCoinsChanged);
}

void CoinsPulseUI::OnDisable() {
    _resourcesController->OnResourcesChanged.Remove(this, &CoinsPulseUI::OnCoinsChanged);
}

void CoinsPulseUI::Start() {
    previousCoinsCount = _resourcesController->Coins();
}

void CoinsPulseUI::OnCoinsChanged() {
    const int coins = _resourcesController->Coins();
    // The new balance is stored even when there is no pulse: after a fall from 50 to 30, a rise to
    // 40 does pulse.
    if (std::exchange(previousCoinsCount, coins) >= coins) return;
    // A pulse still under way would otherwise fight the new one over the same scales.
    sequence.Kill();
    const Sequence pulse(this);
    for (const auto& object : pulseObjects) {
        pulse.Join(tween::Scale(*object, pulseMinMax.y, pulseDuration)
                       .From(pulseMinMax.x)
                       .SetEase(Ease::OutElastic));
    }
    sequence = pulse;
}

}  // namespace Orvik::UI
