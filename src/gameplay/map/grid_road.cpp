// The grid controller's work on the road loop and on what lies on it.

#include <unordered_set>

#include "engine/core/random.h"
#include "gameplay/map/grid_controller.h"
#include "gameplay/map/grid_object.h"
#include "gameplay/objects/drop_zone.h"
#include "gameplay/objects/resource_part.h"

using namespace engine;

namespace {

// What a trace writes on a cell.
struct TraceMarks {
    // Must stay the first member: the initialisers below read through it, so {cell} alone takes a
    // full snapshot.
    GridObject* cell;
    GridObject* previous = cell->prevoiusRoadPart;
    GridObject* next = cell->nextRoadPart;
    int index = cell->IndexInRoad;

    void Restore() const {
        cell->prevoiusRoadPart = previous;
        cell->nextRoadPart = next;
        cell->IndexInRoad = index;
        // Cleared and not restored, since a new attempt may consider all these cells.
        cell->isExcludedThisItteration = false;
    }
};

// Gives a part or a zone the place on `cell` that it has on its present one.
template <class Item>
void MoveOnto(GridObject& cell, Item& item) {
    // In the middle of a throw or of an earlier move, its position is not yet that place.
    tween::Kill(item.node, true);
    // Read before the change of parent, while it is still relative to the old cell.
    const Vec3 place = item.node.LocalPosition();
    item.node.SetParent(&cell.node);
    item.ScaleResourcePart(place);
}

}  // namespace

void GridController::AddToMainRoad(GridObject& cell) {
    mainRoad.push_back(&cell);
    // The flag answers ContainsInMainRoad without a search, so it has to change together with the
    // list.
    cell._isInMainRoad = true;
}

bool GridController::ContainsInMainRoad(const GridObject& cell) const {
    return cell._isInMainRoad;
}

GridController::Cells GridController::RoadParts() const {
    Cells unused = roadParts;
    std::erase_if(unused, [](const GridObject* cell) { return cell->_isInMainRoad; });
    return unused;
}

GridObject* GridController::Nearest(const Cells& among, Vec3 point) {
    const auto nearest = std::ranges::min_element(
        among, {}, [point](const GridObject* cell) { return SqrDistance(cell->node.Position(), point); });
    return nearest == among.end() ? nullptr : *nearest;
}

GridController::Cells GridController::WithoutZone(Cells cells) {
    std::erase_if(cells, [](const GridObject* cell) { return static_cast<bool>(cell->dropZone); });
    return cells;
}

Routine GridController::SpawnRoadPrefabsRoutine() {
    constexpr float kPause = 0.01f;
    // An index stays usable if mainRoad is refilled during a pause, where an iterator would not.
    for (std::size_t i = 0; i < mainRoad.size(); ++i) {
        if (mainRoad[i]->IndexInRoad == -1) continue;
        mainRoad[i]->SpawnRoadPreafab();
        co_await Seconds(kPause);
    }
}

// Tries the Road cells of the centre column from the top down. The top one may lie in a pocket.
bool GridController::TraceRoad() {
    // Works on a copy, as roadParts must keep its cells for later attempts. With starts at z = 60,
    // 57 and 43, the one at 60 is tried first.
    Cells starts = roadParts;
    std::erase_if(starts, [this](const GridObject* cell) {
        return cell->type != GridObjectType::Road || cell->placeInGrid.x != heater->placeInGrid.x;
    });
    std::ranges::stable_sort(starts, std::greater(),
                             [](const GridObject* cell) { return cell->placeInGrid.z; });

    // A failed attempt leaves links, indices and exclusions behind that would steer the next one,
    // so they are recorded here and put back after each failure.
    std::vector<TraceMarks> before;
    for (GridObject* cell : roadParts) before.push_back({cell});
    for (GridObject* start : starts) {
        if (TraceFrom(*start)) return true;
        ClearMainRoad();
        for (const TraceMarks& marks : before) marks.Restore();
    }
    // The last good _loop is untouched, because SetLoop runs only after a closed trace.
    // RestoreLoop depends on that.
    return false;
}

bool GridController::TraceFrom(GridObject& start) {
    firstRoadChunk = &start;
    if (!start.SetAsStartOfRoad()) return false;

    const bool clockwise = start._turns > 0;
    // The first loop fixes the direction. Later ones are turned to match, so a rebuild never
    // reverses the way round.
    if (_loop.empty()) _isClockwise = clockwise;
    Cells loop{&start};
    // Ends only because a closed trace links back to the start.
    for (GridObject* cell = start.nextRoadPart; cell != &start; cell = cell->nextRoadPart)
        loop.push_back(cell);
    if (clockwise != _isClockwise) {
        // The start keeps its place: S A B C becomes S C B A here, while mainRoad, which has the
        // start last, goes from A B C S to C B A S. The links still point the old way until
        // SetLoop writes them again.
        std::reverse(loop.begin() + 1, loop.end());
        std::reverse(mainRoad.begin(), mainRoad.end() - 1);
    }
    SetLoop(std::move(loop));
    return true;
}

void GridController::ClearMainRoad() {
    // The flags go first, while the list still says which cells carry them.
    for (GridObject* cell : mainRoad) cell->_isInMainRoad = false;
    mainRoad.clear();
}

void GridController::SetLoop(Cells loop) {
    // Clearing before setting leaves cells that are in both loops marked. As the parameter is a
    // copy, _loop itself can be passed in.
    for (GridObject* cell : _loop) cell->_isOnLoop = false;
    _loop = std::move(loop);
    for (std::size_t i = 0; i < _loop.size(); ++i) {
        GridObject& cell = *_loop[i];
        cell._isOnLoop = true;
        cell.IndexInRoad = static_cast<int>(i);
        // The remainder closes the ring: in a loop of 4, the cell at index 3 links to the one at
        // 0.
        cell.nextRoadPart = _loop[(i + 1) % _loop.size()];
        cell.nextRoadPart->prevoiusRoadPart = &cell;
    }
}

// Undoes what classification has done to the cells of the last loop.
void GridController::RestoreLoop() {
    SetLoop(_loop);
    // Failed attempts have left this on the last start tried. The loop must not be empty here.
    firstRoadChunk = _loop.front();
    for (GridObject* cell : _loop) {
        cell->type = GridObjectType::Road;
        // Adding the next cell and not this one puts the start last, as a trace does: the loop S A
        // B C gives A B C S. TraceRoad has left mainRoad empty.
        AddToMainRoad(*cell->nextRoadPart);
    }
}

void GridController::SpawnRoadPrefabs() {
    for (GridObject* cell : mainRoad) {
        // A repeated cell does no harm, as its second call finds the right shape in place.
        if (cell->IndexInRoad != -1) cell->SpawnRoadPreafab();
    }
}

void GridController::MoveResourceParts(const Cells& oldLoop) {
    const std::unordered_set<const GridObject*> wasOnLoop(oldLoop.begin(), oldLoop.end());
    Cells joined = _loop;
    std::erase_if(joined, [&](const GridObject* cell) { return wasOnLoop.contains(cell); });
    // Zones stranded earlier get another chance first. The list is emptied because this pass fills
    // it again.
    Cells left = std::exchange(_strandedZones, {});
    std::ranges::copy(oldRoad, std::back_inserter(left));

    for (GridObject* cell : left) {
        if (cell->IsOnLoop()) continue;
        // Taking the whole list leaves the cell empty, so a repeat in the old road finds nothing
        // more to move.
        for (const Ref<ResourcePart>& part : std::exchange(cell->resourceParts, {})) {
            GridObject& to = *PickNewCell(joined, _loop, *cell);
            to.resourceParts.push_back(part);
            MoveOnto(to, *part);
        }
        if (!cell->dropZone) continue;
        // A cell holds one zone, so those that have one are left out. The lists are filtered anew
        // for each zone, because an earlier move may have filled a cell.
        if (GridObject* to = PickNewCell(WithoutZone(joined), WithoutZone(_loop), *cell)) {
            to->dropZone = std::exchange(cell->dropZone, nullptr);
            MoveOnto(*to, *to->dropZone);
        } else {
            // Every loop cell has a zone already, so this one waits where it is for the next
            // rebuild.
            _strandedZones.push_back(cell);
        }
    }
}

// Any of the cells that have joined the loop, or else the nearest of the others.
GridObject* GridController::PickNewCell(const Cells& joined, const Cells& others,
                                        const GridObject& from) const {
    // Null only if both lists are empty. That can't happen for parts, which may share a cell of
    // the loop, but it can for zones.
    if (joined.empty()) return Nearest(others, from.node.Position());
    return joined[static_cast<std::size_t>(Random().Range(0, static_cast<int>(joined.size())))];
}
