/*
 * Turns the building plans of a level into Building nodes, each in the middle of its cells and
 * connected to the grid, shop, item stack and coin from the wiring. An ordinary building also gets
 * a site with a progress sign, a build-up effect and a finished model, the last two as templates
 * to be made later. A static one gets its model at once. The results come back in the order of the
 * plans.
 */
#include <fmt/format.h>

#include "content/level/layers.h"
#include "content/level/looks.h"
#include "content/level/wiring.h"
#include "content/level/zones.h"
#include "content/mesh_builder.h"
#include "content/widgets.h"
#include "gameplay/economy/upgrades_controller.h"
#include "gameplay/map/grid_controller.h"
#include "gameplay/objects/building.h"
#include "gameplay/objects/drop_zone.h"
#include "gameplay/objects/fracture.h"
#include "gameplay/train/item_stack.h"

using namespace engine;

namespace content {
namespace {

// The pieces pop up one after another, from the ground to the roof.
Template<FractureController> BuildUpTemplate(std::size_t kind) {
    return {"Build-up", [kind](Node& node) {
                auto& effect = node.Add<FractureController>();
                for (const MeshPtr& mesh : looks::BuildingPieces(kind)) {
                    auto& piece = AddMesh(node.AddChild("Piece"), mesh).node.Add<Fracture>();
                    piece._animationDuration = 0.5f;
                    // The delay counts the pieces already in the list: 0, 0.18, 0.36 and so on.
                    // Each runs for 0.5 s, so neighbours overlap, and five pieces take 4 * 0.18 +
                    // 0.5 = 1.22 s. The piece must be added to the list after this line, or the
                    // first one would start late.
                    piece._delayDuration = 0.18f * static_cast<float>(effect._fractures.size());
                    // The scale overshoots to 1.12 at seven tenths of the way and settles at 1,
                    // which gives the pop.
                    piece._scaleAnimationCurve = {{0, 0, 3}, {0.7f, 1.12f}, {1, 1}};
                    piece._startRotation = {0, 70, 0};
                    piece._rotationAnimationCurve = Curve::EaseInOut();
                    effect._fractures.emplace_back(piece);
                }
            }};
}

void AddSite(Building& building, std::size_t kind) {
    AddMesh(building.node.AddChild("Yard"), looks::Yard());
    building._renderer = AddMesh(building.node.AddChild("Site"), looks::Site());
    Node& sign = effects::AddSign(building.node, {0, 1.5f, 0});
    Node& plate = AddImage(sign, "Plate", Centered({200, 62}), sprites::Panel(30), palette::kBlue).node;
    building._progressText = AddLabel(plate, "Progress", Filling(8), "", 40);
    building._fractureController = BuildUpTemplate(kind);
    building._endBuilding = {"Finished", [kind](Node& node) {
                                 effects::AddFlashing(node, looks::Building(kind),
                                                      palette::Faded(palette::kIce, 0.55f));
                             }};
}

// In the middle of its cells, with a box that takes in the middle of each.
Building& AddOnCells(Node& root, std::string name, const std::vector<Level::Place>& cells,
                     const Level& level) {
    Extent middles;
    for (const Level::Place place : cells) middles.Include(level.PositionOf(place));
    auto& building = root.AddChild(std::move(name), middles.Center()).Add<Building>();
    building._boxCollider = building.node.Add<BoxCollider>();
    // The box spans the middles of the outer cells and 0.05 beyond them on each side, so it does
    // not reach the middle of a neighbouring cell. With a single cell the span is zero, and
    // without the added 0.1 the box would have no volume.
    building._boxCollider->size = middles.Size() + 0.1f;
    building._boxCollider->SetEnabled(false);
    building._hitLayer = layers::kCell;
    return building;
}

}  // namespace

std::vector<Ref<Building>> AddBuildings(Node& root, const Wiring& wiring) {
    const Template<DropZoneBuilding> zone("Site zone", [](Node& node) {
        AddZone(node, palette::kBlue);
        node.Add<DropZoneBuilding>()._randomPositionVector = {-0.6f, 0.6f};
    });
    const effects::Burst confetti = effects::Confetti();

    std::vector<Ref<Building>> buildings;
    for (const Level::Building& plan : wiring.level.buildings) {
        // The number is the building's place in the whole level, starting at 1, and does not
        // restart for each kind.
        const std::string name = fmt::format("{} {}", kBuildingKinds.at(plan.kind), buildings.size() + 1);
        Building& building = AddOnCells(root, name, plan.cells, wiring.level);
        building._totalResourceNumber = plan.cost;
        building._isStaticBuilding = plan.isStatic;
        building.gridController = wiring.grid;
        building._upgradesController = wiring.shop;
        building._itemStack = wiring.stack;
        building._scaleAnimationCurve = Curve::Punch();
        building._buildParticle = confetti;
        building._dropZone = zone;
        building.roadsLayer = layers::kRoad;
        building._coin = wiring.coin;
        // The settings above apply to both sorts. AddSite alone fills the renderer, progress text,
        // fracture controller and end template, so on a static building these stay as they were
        // created.
        if (plan.isStatic) {
            // A static building ends up larger than the others, which its model makes up for.
            AddMesh(building.node.AddChild("Model"), looks::Building(plan.kind)).node.SetLocalScale(0.65f);
        } else {
            AddSite(building, plan.kind);
        }
        buildings.emplace_back(building);
    }
    return buildings;
}

}  // namespace content
