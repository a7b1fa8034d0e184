/*
 * Builds the workbench of a level: its mesh, trigger zone, marker, progress sign and settings, the
 * last taken from the level's workbench data, which must be present. The final position isn't
 * known while building, so a small extra component sets it in Start from the road cell that the
 * bench reports. That component also forwards road updates and the release of the drive to the two
 * channels that the bench owns.
 */
#include "gameplay/objects/workbench.h"

#include "content/level/layers.h"
#include "content/level/looks.h"
#include "content/level/resources.h"
#include "content/level/wiring.h"
#include "content/level/zones.h"
#include "content/mesh_builder.h"
#include "content/widgets.h"
#include "gameplay/map/grid_controller.h"
#include "gameplay/map/grid_object.h"
#include "gameplay/train/item_stack.h"
#include "gameplay/train/train_movement_controller.h"

using namespace engine;

namespace content {
namespace {

// Used twice, and the two uses must agree: the bench stands this far from the road, and its zone
// lies this far in front of it. Together they put the zone right over the road cell.
constexpr float kDistanceFromRoad = 1.9f;

// Sets the workbench down inside the road, wherever a saved game has that, and raises its two channels.
class WorkbenchWiring : public Component {
public:
    Ref<Workbench> bench;
    Ref<TrainMovementController> drive;

private:
    void Start() override {
        GridController& grid = *bench->_gridController;
        const Vec3 road = bench->RoadCell().node.Position();
        // A unit vector from the road cell towards the heater, so the heater must not share the
        // cell's position. The bench moves along it and then faces back, which turns its local z
        // axis to the road.
        const Vec3 inwards = Normalized(grid.Heater()->node.Position() - road);
        node.SetPosition(road + kDistanceFromRoad * inwards);
        node.SetForward(-inwards);
        // Raised after the move, so that listeners find the bench in its final place. Later road
        // updates raise the channel again but don't move the bench.
        bench->_updateRoadEvent->OnEventRaised();
        grid.OnRoadUpdated.Add(this, [this] { bench->_updateRoadEvent->OnEventRaised(); });
        drive->OnReleaseEvent.Add(this, [this] { bench->_zeroInputEvent->OnEventRaised(); });
    }
};

// The workbench scales its marker along x and y, from 2.7 to 3, so the marker lies on its back.
Node& AddMarker(Node& bench, Vec3 place) {
    constexpr float kRestingScale = 2.7f;
    Node& marker = bench.AddChild("Marker", place);
    marker.SetLocalEuler({90, 0, 0});
    marker.SetLocalScale({kRestingScale, kRestingScale, 1});
    Node& ring = marker.AddChild("Ring");
    ring.SetLocalEuler({-90, 0, 0});
    // Dividing by the resting scale cancels the marker's own: 1.2 / 2.7 is about 0.44, and times
    // 2.7 gives the zone's radius of 1.2 again. At a marker scale of 3 the ring grows to about
    // 1.33. The opposite turn of 90 degrees lays the ring flat on the ground.
    ring.SetLocalScale({kZoneRadius / kRestingScale, 1, kZoneRadius / kRestingScale});
    AddZoneMarker(ring, palette::kViolet);
    return marker;
}

}  // namespace

void AddWorkbench(Node& root, const Wiring& wiring) {
    Node& node = root.AddChild("Workbench");
    AddMesh(node, looks::Workbench());
    const Vec3 zone{0, kZoneHeight, kDistanceFromRoad};
    layers::AddSphere(node, kZoneRadius, layers::kTrigger, layers::kHead).center = zone;

    auto& bench = node.Add<Workbench>();
    bench._gridController = wiring.grid;
    bench._zoneTransform = AddMarker(node, zone);
    bench._resourcePartPrefab = PartTemplate(ResourceType::None);
    bench._itemStack = wiring.stack;
    bench._resourceNumberToCraft = wiring.level.workbench->partsPerCraft;
    bench._timeToCraft = wiring.level.workbench->craftTime;
    bench._craftedResources = wiring.level.workbench->stock;
    Node& sign = effects::AddSign(node, {0, 1.7f, 0});
    bench._fillImage = AddBar(sign, "Progress", Centered({150, 34}), palette::kViolet);
    bench._backgroundImage = bench._fillImage->node.Parent();
    bench._resourceNumberText =
        AddLabel(sign, "Crafted", Centered({160, 80}, {0, 56}), std::to_string(bench._craftedResources), 66);
    bench._zeroInputEvent = std::make_shared<VoidEventChannelSO>();
    bench._updateRoadEvent = std::make_shared<VoidEventChannelSO>();

    // Its Start reads the grid and both channels through the bench, so they are filled in before
    // this component is added.
    auto& connection = node.Add<WorkbenchWiring>();
    connection.bench = bench;
    connection.drive = wiring.drive;
}

}  // namespace content
