/*
 * Runs the fuel clock and spreads its effects over the map. A tick burns a unit if it may, updates
 * the snow, steers the radius towards the fuel level, then warms the Internal cells in reach and
 * cools the others. AddFuel holds the burning back until the bar on the screen has filled. Road
 * updates move the heater and change the radius that the fuel is scaled against.
 */
#include "gameplay/objects/heater.h"

#include "engine/physics/physics.h"
#include "engine/pool/pool.h"
#include "engine/render/particle_system.h"
#include "engine/ui/graphics.h"
#include "gameplay/map/grid_controller.h"
#include "gameplay/map/grid_object.h"
#include "gameplay/objects/building.h"
#include "gameplay/objects/motions.h"

using namespace engine;

namespace {

constexpr int kLowFuel = 15;
// The gap up to the stopping point keeps the snow from flickering: once started at 25, it goes on
// until the fuel is back at 51.
constexpr int kSnowStartsAt = 25;
constexpr int kSnowStopsAt = 51;
constexpr float kReferenceFuel = 50;
constexpr float kBarTime = 2;
constexpr float kWarmBurstLifetime = 5;

Tween TweenField(const Object* owner, float& field, float end, float duration) {
    // The field is held by reference, so it must belong to the owner of the tween.
    return tween::Float(
        owner, [&field] { return field; }, [&field](float value) { field = value; }, end, duration);
}

}  // namespace

void Heater::Init() {
    _gridController->OnRoadUpdated.Add(this, &Heater::UpdateRadius);
    UpdateRadius();
    StartRoutine(Tick());
    _UIfuelFillImage->fillAmount = _generatorfuelFillImage->fillAmount = FuelFraction();
}

void Heater::SetFuelAmount(int amount) {
    _fuelAmount = amount;
    // AddFuel clears the flag before it comes here, so a delivery squeezes the icon; an amount set
    // while fuel is burning doesn't.
    if (!_canDecreaseFuel) ScaleAnimation();
}

void Heater::AddFuel() {
    if (_fuelAmount >= kMostFuel) return;
    _canDecreaseFuel = false;
    SetFuelAmount(_fuelAmount + 1);
    // A further unit replaces this tween along with its callback, so the last one of a delivery
    // restarts the burning. Tick leaves the bars alone while the flag is down and can't cut the
    // wait short.
    AnimateBars().OnComplete(this, [this] { _canDecreaseFuel = true; });
}

void Heater::UpdateRadius() {
    node.SetPosition(_gridController->StartOfRoad()->node.Position() * Vec3(1, 0, 1));
    // There must be at least one Internal cell; the first serves as the centre.
    const Vec3 centre = _gridController->InternalCells().at(0)->node.Position();
    TweenField(this, _maxHeatRadius, glm::distance(node.Position(), centre), 1);
}

Routine Heater::Tick() {
    for (;;) {
        if (_fuelAmount >= 1 && _canDecreaseFuel) {
            --_fuelAmount;
            AnimateBars();
        }
        ShowWeather();
        if (_fuelAmount <= kLowFuel) OnLowFuel.Raise();
        FollowFuelWithRadius();
        WarmCells();
        CoolOtherCells();
        co_await Seconds(_updateTime);
    }
}

void Heater::ScaleAnimation() {
    motions::Punch(*this, _isScaleAnimated, _fuelImage->node, _scaleAnimationCurve);
}

float Heater::FuelFraction() const {
    // The cast comes before the division: 37 units give 0.37, where whole numbers would give 0.
    return static_cast<float>(_fuelAmount) / kMostFuel;
}

// Gives the tween of the bar on the screen.
Tween Heater::AnimateBars() {
    tween::Kill(*_UIfuelFillImage);
    tween::Kill(*_generatorfuelFillImage);
    tween::Fill(*_generatorfuelFillImage, FuelFraction(), kBarTime);
    return tween::Fill(*_UIfuelFillImage, FuelFraction(), kBarTime);
}

void Heater::ShowWeather() {
    if (_fuelAmount <= kSnowStartsAt && _coldingParticle->IsStopped()) _coldingParticle->Play();
    if (_fuelAmount >= kSnowStopsAt && !_coldingParticle->IsStopped()) _coldingParticle->Stop();
}

void Heater::FollowFuelWithRadius() {
    _changeRadiusTween.Kill();
    // With a maximum of 8, 25 units reach 4, 50 reach 8 and 100 reach 16.
    const float radius = _maxHeatRadius * static_cast<float>(_fuelAmount) / kReferenceFuel;
    // The time grows with the gap, one tick's length per unit of distance: a gap of 3 at 0.01 s
    // takes 0.03 s.
    _changeRadiusTween =
        TweenField(this, _currentHeatRadius, radius, std::abs(radius - _currentHeatRadius) * _updateTime);
}

void Heater::WarmCells() {
    _heatCells.clear();
    for (const Collider* collider : Physics::OverlapSphere(node.Position(), _currentHeatRadius, _gridLayer)) {
        GridObject& cell = *Ref(collider->node.Get<GridObject>());
        if (cell.type != GridObjectType::Internal) continue;
        if (!cell.IsTerrainUp()) Pool::SpawnFor(kWarmBurstLifetime, _warmParticle, {cell.node.Position()});
        cell.MoveTerrainDown();
        if (cell.building) cell.building->StartWorkAnimation();
        _heatCells.push_back(&cell);
    }
}

// Must run after WarmCells, whose list decides which cells are left out here.
void Heater::CoolOtherCells() {
    std::ranges::sort(_heatCells);  // only to be searched
    for (GridObject* cell : _gridController->InternalCells()) {
        if (std::ranges::binary_search(_heatCells, cell)) continue;
        cell->MoveTerrainUp();
        if (cell->building) cell->building->StopWorkAnimation();
    }
}
