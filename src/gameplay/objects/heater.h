#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "gameplay/fwd.h"

// Burns fuel to warm the Internal cells round the start of the road. The more it has, the further it reaches.
class Heater : public engine::Component {
public:
    static constexpr int kMostFuel = 100;

    engine::Ref<GridController> _gridController;
    float _maxHeatRadius = 0;  // the radius when half full; it follows the distance to the centre
    float _currentHeatRadius = 0;
    engine::Ref<engine::Image> _UIfuelFillImage;
    engine::Ref<engine::Image> _generatorfuelFillImage;
    engine::Ref<engine::Image> _fuelImage;
    engine::Curve _scaleAnimationCurve;
    engine::Ref<engine::ParticleSystem> _coldingParticle;
    engine::Template<engine::ParticleSystem> _warmParticle;
    int _fuelAmount = 0;
    float _updateTime = 0.01f;  // seconds that a unit of fuel lasts
    engine::LayerMask _gridLayer = 0;

    // On every tick while the fuel is nearly gone.
    engine::Event<> OnLowFuel;

    void Init();

    int FuelAmount() const { return _fuelAmount; }
    void SetFuelAmount(int amount);
    // One unit. Burning starts 2 s after the last of a delivery, and not before the first.
    void AddFuel();
    void UpdateRadius();

private:
    engine::Routine Tick();
    void ScaleAnimation();
    float FuelFraction() const;
    engine::Tween AnimateBars();
    void ShowWeather();
    void FollowFuelWithRadius();
    void WarmCells();
    void CoolOtherCells();

    std::vector<GridObject*> _heatCells;
    bool _canDecreaseFuel = false;
    bool _isScaleAnimated = false;
    engine::Tween _changeRadiusTween;
};
