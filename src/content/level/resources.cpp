/*
 * Builds the resources that stand on the map: a template for each kind, then an instance on each
 * cell whose symbol names one. AddResource makes what depends on the kind alone, while Place adds
 * what depends on the cell and the level, such as reach, hits and events. Kinds that yield the
 * same cargo share one part template and one burst of chips. The cells must already be in the
 * grid's spawnedCells.
 */
#include "content/level/resources.h"

#include <map>

#include "content/level/layers.h"
#include "content/level/looks.h"
#include "content/level/map.h"
#include "content/level/wiring.h"
#include "content/mesh_builder.h"
#include "engine/navigation/navigation.h"
#include "gameplay/map/flicker.h"
#include "gameplay/map/grid_controller.h"
#include "gameplay/map/grid_object.h"
#include "gameplay/map/prefabs_holders.h"
#include "gameplay/objects/resource_part.h"
#include "gameplay/objects/zombie.h"

using namespace engine;

namespace content {
namespace {

// With a carriage's own radius, these reach a carriage on any neighbouring cell, also on a diagonal one and
// in a bend, and none further off.
constexpr float kHexReach = 2;
// With cell edges 1 from the middle, a diagonal neighbour is 2.83 away and the next cell in a row
// 4. A carriage's radius of 0.6 makes this 3.3, which lies between the two.
constexpr float kRectReach = 2.7f;

// What the two kinds of a material, and all their instances, have in common.
struct Yield {
    Template<ResourcePart> part;
    Template<ParticleSystem> poof;
};

Resource& AddResource(Node& node, const ResourceKind& kind) {
    const bool isZombie = kind.type == ResourceType::Zombie;
    Resource& resource = isZombie ? node.Add<ZombieResource>() : node.Add<Resource>();
    // The cast holds because the same flag chose the type one line above.
    if (isZombie) static_cast<ZombieResource&>(resource)._zombie = AddZombie(node);
    resource.type = kind.type;
    resource.MinScale = 0.92f;
    resource.MaxScale = 1.08f;
    // A gravestone keeps its face to the camera.
    resource.MinRandomROtation = isZombie ? -25 : 0;
    resource.MaxRandomRotation = isZombie ? 25 : 360;
    resource.roadsLayer = layers::kRoad;
    resource._scaleAnimationCurve = Curve::Punch(0.5f);

    Node& visuals = node.AddChild("Visuals");
    resource._visualsTransform = visuals;
    // A kind without stages gets one fixed mesh and leaves _cells empty. With three stages, _cells
    // holds three flashing nodes, in the order of the stages.
    if (kind.stages == 0) AddMesh(visuals, looks::ResourceStage(kind, 0));
    for (int stage = 0; stage < kind.stages; ++stage) {
        resource._cells.emplace_back(
            effects::AddFlashing(visuals.AddChild("Stage"), looks::ResourceStage(kind, stage)));
    }

    Node& trigger = node.AddChild("Trigger");
    // The radius is 1 so that Place can set the reach through the node's scale alone.
    layers::AddSphere(trigger, 1, layers::kTrigger, layers::kCarriage);
    trigger.Add<NavObstacle>();
    resource.resourcesCollider = trigger.Add<ResourcesCollider>();
    return resource;
}

std::vector<Template<Resource>> ResourceTemplates() {
    std::map<ResourceType, Yield> yields;
    std::vector<Template<Resource>> templates;
    for (const ResourceKind& kind : kResourceKinds) {
        // The first kind with a given cargo puts the yield in the map, and later ones get that
        // same entry.
        const Yield& yield =
            yields.try_emplace(kind.cargo, Yield{PartTemplate(kind.cargo), effects::Chips(kind.cargo)})
                .first->second;
        // Captures copies of kind and yield, since the map is gone when the templates are used.
        templates.emplace_back("Resource", [kind, yield](Node& node) {
            Resource& resource = AddResource(node, kind);
            resource._resourcePartPrefab = yield.part;
            resource._poofParticle = yield.poof;
        });
    }
    return templates;
}

void Place(Resource& resource, GridObject& cell, const Wiring& wiring) {
    resource.Spawn(cell);
    const float reach = wiring.level.isHex ? kHexReach : kRectReach;
    // Read after Spawn, so that the scale the resource has by then is divided out: at 0.92, a
    // reach of 2.7 becomes 2.93 here and is 2.7 again in the world.
    resource.resourcesCollider->node.SetLocalScale(reach / resource.node.LocalScale().x);
    resource.checkRadius = reach + 1;
    // The extra hits are drawn from a chance tied to the cell's place.
    resource._hitNumberToDestroyCell =
        wiring.level.hitsPerStage + ChanceAt(PlaceOf(cell)).Range(0, wiring.level.extraHitsPerStage + 1);
    resource._spawnResourcePartNumber = wiring.level.partsPerHit;
    resource._coin = wiring.coin;
    resource._rebuildRoadEvent = wiring.rebuildRoad;
    resource._upgradeAddEvent = wiring.addCarriage;
}

}  // namespace

Template<ResourcePart> PartTemplate(ResourceType cargo) {
    return {"Part", [cargo](Node& node) {
                AddMesh(node, looks::Cargo(cargo));
                layers::AddSphere(node, 0.5f, layers::kTrigger, layers::kTrain);
                node.Add<ResourcePart>();
            }};
}

void SetUpResources(Node& root, const Wiring& wiring) {
    auto& catalogue = root.AddChild("Resource catalogue").Add<ResourcesPrefabHolder>();
    // Both shapes of grid use the same templates.
    catalogue.resourcesPrefabs = catalogue.hexResources = ResourceTemplates();
    catalogue.grid = wiring.grid;
    for (GridObject* cell : wiring.grid.spawnedCells) {
        const ResourceKind* kind = ResourceKindOf(wiring.level.SymbolAt(PlaceOf(*cell)));
        // Null means that the symbol stands for no resource, and the cell stays bare.
        if (kind)
            Place(catalogue.GetResourcePrefab(kind->type).Instantiate({.parent = &cell->node}), *cell,
                  wiring);
    }
}

}  // namespace content
