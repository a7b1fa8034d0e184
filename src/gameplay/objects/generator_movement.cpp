/*
 * Places the fuel post and the heater's model at the start of the road and shows fuel arriving or
 * running low. Init sets the post first, because the model's place is worked out from it, and then
 * subscribes to the events that drive the rest. A road update may move both, a landed part
 * squeezes the hopper and lights the flames, and low fuel puts them out.
 */
#include "gameplay/objects/generator_movement.h"

#include "engine/pool/pool.h"
#include "engine/render/renderer.h"
#include "gameplay/map/grid_controller.h"
#include "gameplay/map/grid_object.h"
#include "gameplay/objects/drop_zone.h"
#include "gameplay/objects/heater.h"
#include "gameplay/objects/motions.h"
#include "gameplay/objects/pop_ups.h"

using namespace engine;

namespace {

constexpr Vec3 kPostOffset{0, 0.25f, 0.5f};
constexpr float kDistanceFromPost = 3.5f;
constexpr float kPostScaleTime = 0.2f;
constexpr float kTextLifetime = 0.7f;

}  // namespace

void GeneratorMovement::Init(Heater& heater) {
    _heater = heater;
    startOfARoad = gridController->StartOfRoad();
    PlaceFuelPost();
    node.SetPosition(PlaceBesidePost());
    gridController->OnRoadUpdated.Add(this, &GeneratorMovement::UpdatePosition);
    tradingTile->OnDropResource.Add(this, &GeneratorMovement::ScaleAnimation);
    tradingTile->OnDropResource.Add(this, &GeneratorMovement::FlameAnimation);
    heater.OnLowFuel.Add(this, &GeneratorMovement::StopFlameAnimation);
}

void GeneratorMovement::UpdatePosition() {
    // The exchange stores the new start and gives the old one; if they match, the road changed
    // elsewhere and nothing moves.
    if (std::exchange(startOfARoad, gridController->StartOfRoad()) == gridController->StartOfRoad()) return;
    Sequence(this)
        .Append(tween::Scale(tradingTile->node, 0, kPostScaleTime))
        .AppendCallback([this] { PlaceFuelPost(); })
        .Append(tween::Scale(tradingTile->node, 1, kPostScaleTime))
        .OnComplete(this, [this] {
            tween::Kill(node, true);
            tween::Jump(node, PlaceBesidePost(), 3, 0.3f);
        });
}

void GeneratorMovement::ScaleAnimation() {
    // A part that lands during a squeeze gets no floating text either, so a batch landing together
    // shows one.
    if (!motions::Punch(*this, _isScaleAnimated, *_hopper, _scaleAnimationCurve)) return;
    Pool::SpawnFor(kTextLifetime, floatingTextPrefab,
                   {motions::Scatter(_hopper->Position(), _randomPositionVector), kNoRotation});
}

void GeneratorMovement::OnDisable() {
    // Init sets the heater before it subscribes, so without one there is nothing to remove.
    if (!_heater) return;
    tradingTile->OnDropResource.Remove(this, &GeneratorMovement::ScaleAnimation);
    tradingTile->OnDropResource.Remove(this, &GeneratorMovement::FlameAnimation);
    _heater->OnLowFuel.Remove(this, &GeneratorMovement::StopFlameAnimation);
}

void GeneratorMovement::PlaceFuelPost() {
    tradingTile->node.SetPosition(startOfARoad->node.Position() + kPostOffset);
}

Vec3 GeneratorMovement::PlaceBesidePost() const {
    return tradingTile->node.Position() + kDistanceFromPost * node.Right();
}

void GeneratorMovement::SetFlames(bool lit) {
    // Low fuel is raised on tick after tick and parts land in bunches; a tint starts only when the
    // state changes.
    if (std::exchange(_isFlameAnimated, lit) == lit) return;
    for (const Ref<Renderer>& flame : _generatorRenderers) {
        tween::Tint(flame->OwnMaterial(), lit ? _heatColor : kWhite, _heatTime);
    }
}
