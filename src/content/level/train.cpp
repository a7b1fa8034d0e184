/*
 * Equips the train: the templates for its carriages, the looks of its head and the stack that
 * carries the cargo. The components come from the wiring, and this code fills in their references,
 * curves, effects and events. Movement, sway and pulse or smoothing each get a node of their own
 * in the tree, so that they don't overwrite each other's transforms. SetUpTrain runs the steps in
 * order and ends with the materials, which need the finished tree.
 */
#include "content/level/layers.h"
#include "content/level/looks.h"
#include "content/level/wiring.h"
#include "content/mesh_builder.h"
#include "content/palette.h"
#include "engine/scene/step_smoothing.h"
#include "frame/save/save_data.h"
#include "gameplay/economy/start_tutorial_controller.h"
#include "gameplay/map/flicker.h"
#include "gameplay/map/grid_controller.h"
#include "gameplay/train/carriage_movement.h"
#include "gameplay/train/item_stack.h"
#include "gameplay/train/train_movement_controller.h"
#include "gameplay/train/train_stats_controller.h"

using namespace engine;

namespace content {
namespace {

// The head and the carriages share this. The reaches in resources.cpp count on it, so change them
// together.
constexpr float kPartRadius = 0.6f;

// Gives the node that sways.
Node& AddBody(TrainMovement& part, Node& looks) {
    part._rotationTarget = looks.AddChild("Body");
    // Swings to one side, then as far to the other, and ends at 0, so the body comes to rest
    // straight. With 0.7 seconds the first peak comes after 0.175.
    part._bendAnimationCurve = {{0, 0, 4}, {0.25f, 0.7f}, {0.75f, -0.7f}, {1, 0, 4}};
    part._rotationDuration = 0.7f;
    return *part._rotationTarget;
}

// Reaches just the renderers that exist when it is called, so call it once the part is complete.
// Transparent ones, judged by their first material, keep what they have; each renderer needs at
// least one material.
void MakeVivid(const Node& part) {
    for (MeshRenderer* renderer : part.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->materials.front()->transparent) renderer->SetMaterial(looks::VividMaterial());
    }
}

// Every carriage rests at scale 1: the curves that scale one spring back.
Template<CarriageMovement> CarriageTemplate(int level) {
    return {"Carriage", [level](Node& node) {
                auto& carriage = node.Add<CarriageMovement>();
                layers::AddSphere(node, kPartRadius, layers::kCarriage);
                // The collider stays on the carriage's own node, so neither the smoothing nor the
                // sway moves it.
                Node& body = AddBody(carriage, node.AddChild("Looks").Add<StepSmoothing>().node);
                effects::AddFlashing(body, looks::Carriage(level));
                Node& blade = body.AddChild("Blade", {0.5f, looks::kBladeHeight, 0});
                blade.SetLocalScale(0.4f);
                AddMesh(blade, looks::Blade(level));
                carriage._bladeTransform = blade;
                carriage._bladeAnimationCurve = Curve::Linear();
                MakeVivid(node);
            }};
}

// The head's looks node is taken to be the parent of the stack's node, so the stack must already
// hang there. Body becomes the stack's sibling, and the cargo doesn't sway with it.
void SetUpHead(const Wiring& wiring) {
    wiring.head._gridController = wiring.grid;
    layers::AddSphere(wiring.head.node, kPartRadius, layers::kHead);
    // The pulse has a node of its own, because it and the sway each kill every tween of theirs.
    Node& body = AddBody(wiring.head, *wiring.stack.node.Parent()).AddChild("Pulse");
    wiring.stats._mainTrainTransform = body;
    wiring.stats._mainTrainFlicker = effects::AddFlashing(body, looks::Head());
    wiring.stats._trainParticle = effects::AddSparkles(body.AddChild("Sparkles", kUp), palette::kBlue);
    effects::AddSmoke(body.AddChild("Smoke", looks::kChimneyTop));
}

void SetUpStack(const Wiring& wiring) {
    ItemStack& stack = wiring.stack;
    const Vec3 spaces = looks::kCargoSize;
    // Slots are centred on 0, 1 and 2 spaces, so the middle one is at 1; half a space down is its
    // underside.
    const Vec3 middle = spaces * Vec3(1, -0.5f, 1);  // of the floor under the 3 × 3 slots
    stack._stackMode = std::make_shared<Stack2DModeSO>(Stack2DModeSO{{3, 3}, spaces});
    // Shifts the node so that middle, where holder and overlay sit, lands on the cargo floor.
    stack.node.SetLocalPosition(looks::kCargoFloor - middle);

    Node& holder = stack.node.AddChild("Holder", middle);
    stack._resourceHolderTransform = holder;
    stack._flickerResourceHolder = effects::AddFlashing(holder, looks::CargoHolder());
    stack._capacityParticle = effects::AddSparkles(holder.AddChild("Sparkles"), palette::kEmber);
    stack._animationCurve = Curve::Punch(1.5f);

    Node& overlay = stack.node.AddChild("Overlay", middle);
    // Covers the 3 slots and 0.15 of a space more on each side. The height starts at 0, so nothing
    // rises above the floor yet.
    overlay.SetLocalScale(spaces * Vec3(3.3f, 0, 3.3f));
    stack._overstack = overlay;
    stack._overstackFlick =
        AddMesh(overlay, looks::Column(), MakeMaterial(Shader::Flat, palette::Faded(palette::kRed, 0)));
    stack._trainStatsController = wiring.stats;
    stack._upgradeCapacityEvent = wiring.raiseCapacity;
}

}  // namespace

void SetUpTrain(const Wiring& wiring) {
    wiring.drive._startTutorialController = wiring.tutorial;
    TrainStatsController& stats = wiring.stats;
    // Levels count from 1 but the list from 0, so level 1 is at index 0, which is also the default
    // prefab below.
    for (int level = 1; level <= SaveLoadSystem::kHighestCarriageLevel; ++level) {
        stats._carriageMovementPrefabs.push_back(CarriageTemplate(level));
    }
    stats._carriageMovementPrefab = stats._carriageMovementPrefabs.front();
    stats._itemStack = wiring.stack;
    stats._gridController = wiring.grid;
    stats._increaseSpeedAnimationCurve = Curve::Punch(1.5f);
    stats._scaleCarriageAnimationCurve = Curve::Punch();
    stats._poofParticle = effects::Puff(palette::kWhite);
    stats._upgradeAddEvent = wiring.addCarriage;
    stats._upgradeMergeEvent = wiring.mergeCarriages;
    stats._upgradeSpeedEvent = wiring.raiseSpeed;
    SetUpHead(wiring);
    SetUpStack(wiring);
    // Comes last, so that it also finds the renderers added by the two calls before.
    MakeVivid(wiring.head.node);
}

}  // namespace content
