/*
 * Follows one level's road by listening to its grid, and matches a rebuild with the resource that
 * caused it. The resources found at the start are kept in a list; one leaves it when its hidden
 * trigger shows that it is going, which gives the cell that was freed.
 */
#include "playtest/road_tracer.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "gameplay/map/grid_controller.h"
#include "gameplay/map/grid_object.h"
#include "gameplay/objects/resource.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

Json PlaceOf(const GridObject* cell) {
    // A cell at x 3 and z 5 becomes [3,5], and no cell becomes null.
    return cell ? Json::array({cell->placeInGrid.x, cell->placeInGrid.z}) : Json();
}

}  // namespace

RoadTracer::RoadTracer(GridController& grid, int level, const double& seconds, std::ostream& out)
    : _grid(grid), _level(level), _seconds(seconds), _out(out) {
    for (Resource* resource : grid.node.GetAllInChildren<Resource>()) _standing.emplace_back(resource);
    grid.OnRoadUpdated.Add(this, [this] { Write(TakeFreedCell()); });
    Write(nullptr);
}

// A resource hides its trigger just before it has the road rebuilt.
const GridObject* RoadTracer::TakeFreedCell() {
    const auto leaving = std::ranges::find_if(_standing, [](const engine::Ref<Resource>& resource) {
        return resource && !resource->resourcesCollider->node.IsActiveSelf();
    });
    // Emptying the entry keeps the next rebuild from finding the same resource again, as its
    // trigger may still be hidden.
    return leaving == _standing.end() ? nullptr : std::exchange(*leaving, nullptr)->cellObject;
}

void RoadTracer::Write(const GridObject* freed) const {
    Json loop = Json::array();
    for (const GridObject* cell : _grid->Loop()) loop.push_back(PlaceOf(cell));
    _out << Json{{"event", "road"},
                 {"level", _level},
                 {"seconds", std::round(_seconds * 100) / 100},
                 {"freed", PlaceOf(freed)},
                 {"loop", loop}}
         << '\n';
}

}  // namespace playtest
