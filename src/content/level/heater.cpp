/*
 * Fills in the heater, the generator and the fuel post, which work as one group. The level file
 * gives the fuel and the burn time; the rest is fixed here. The links cross: the generator gets
 * the post as its trading tile, the post drops parts at a point on the generator's machine, and
 * the heater's fuel bar hangs on that machine too. Wiring is const, but its controllers are
 * references, so they can be written through it.
 */
#include "gameplay/objects/heater.h"

#include "content/level/layers.h"
#include "content/level/looks.h"
#include "content/level/wiring.h"
#include "content/level/zones.h"
#include "content/mesh_builder.h"
#include "content/widgets.h"
#include "gameplay/map/grid_controller.h"
#include "gameplay/objects/drop_zone.h"
#include "gameplay/objects/generator_movement.h"
#include "gameplay/train/item_stack.h"

using namespace engine;

namespace content {
namespace {

void SetUpGenerator(const Wiring& wiring) {
    GeneratorMovement& generator = wiring.generator;
    // It stands to its own right of the fuel post, and that must be inside the loop.
    generator.node.SetLocalEuler({0, 90, 0});
    Node& machine = generator.node.AddChild("Machine", {0, -kZoneHeight, 0});
    // Undoes the quarter turn of the generator's node, 90 - 90 = 0, so the model and its sign keep
    // facing the way they were built.
    machine.SetLocalEuler({0, -90, 0});
    AddMesh(machine, looks::Generator());
    // The drop point below reuses this place at 0.6 of its height. Landing at twice that brings
    // parts to 1.2 times the hopper's height, just above it.
    generator._hopper = AddMesh(machine.AddChild("Hopper", looks::kHopperPlace), looks::Hopper()).node;
    generator._generatorRenderers = {
        AddMesh(machine.AddChild("Flames"), looks::Flames(), MakeMaterial(Shader::Flat))};
    generator._heatColor = palette::kEmber;
    generator._scaleAnimationCurve = Curve::Punch();
    generator.gridController = wiring.grid;
    generator.tradingTile = wiring.fuelPost;
    generator.floatingTextPrefab = effects::FloatingLabel("+FUEL", palette::kEmber);
    wiring.heater._generatorfuelFillImage =
        AddBar(effects::AddSign(machine, {0, 0.2f, -1.3f}), "Fuel", Centered({170, 36}), palette::kEmber);

    // Parts land at twice the height of their drop point.
    wiring.fuelPost._dropPointTransform =
        machine.AddChild("Drop point", looks::kHopperPlace * Vec3(1, 0.6f, 1));
}

}  // namespace

void SetUpHeater(const Wiring& wiring) {
    Heater& heater = wiring.heater;
    heater._gridController = wiring.grid;
    heater._fuelAmount = wiring.level.fuel;
    heater._updateTime = wiring.level.burnTime;
    heater._gridLayer = layers::kCell;
    heater._scaleAnimationCurve = Curve::Punch();
    heater._warmParticle = effects::Thaw();

    AddZone(wiring.fuelPost.node, palette::kEmber);
    wiring.fuelPost._itemStack = wiring.stack;
    wiring.fuelPost._randomPositionVector = {-0.3f, 0.3f};
    SetUpGenerator(wiring);
}

}  // namespace content
