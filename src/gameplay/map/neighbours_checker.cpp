/*
 * Finds, filters and counts the cells round one cell. Init must come first, since the queries read
 * through the pointers it sets. Scans of the surroundings go through NeighbourTowards, which drops
 * the corners a hexagon doesn't touch, while OfTypeAt looks positions up directly. The road trace
 * picks its next step from GetValidRoadContinuation and scores it with the counts.
 */
#include "gameplay/map/neighbours_checker.h"

#include "gameplay/map/grid_controller.h"
#include "gameplay/map/grid_object.h"

using namespace engine;

namespace {

// The order decides ties in the road trace: filtered lists keep it and BestContinuation takes the
// later of equal scores, so {1, 1} beats {-1, -1}.
constexpr Vector2Int kScanOrder[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
// Once round the cell, ending straight ahead.
constexpr Vector2Int kRing[] = {{1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}};

}  // namespace

void NeighboursChecker::Init(GridController& owner, Vector3Int place, GridObject& cellObject) {
    grid = &owner;
    placeInGrid = place;
    bindedCell = &cellObject;
}

Neighbours NeighboursChecker::GetNeighbours() const {
    Neighbours found;
    for (const Vector2Int offset : kScanOrder) {
        if (GridObject* cell = NeighbourTowards(offset)) found.Add(cell);
    }
    return found;
}

Neighbours NeighboursChecker::GetNeighboursByType(GridObjectType type) const {
    Neighbours found;
    for (GridObject* cell : GetNeighbours()) {
        if (cell->type == type) found.Add(cell);
    }
    return found;
}

Neighbours NeighboursChecker::GetNonDiagonalNeighbours(GridObjectType type) const {
    return OfTypeAt({{-1, 0}, {0, -1}, {0, 1}, {1, 0}}, type);
}

Neighbours NeighboursChecker::GetDiagonalNeighbours(GridObjectType type) const {
    return OfTypeAt({{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}, type);
}

Neighbours NeighboursChecker::GetVerticasNeighbours(GridObjectType type) const {
    return OfTypeAt({{0, -1}, {0, 1}}, type);
}

Neighbours NeighboursChecker::GetHorizontalNeighbours(GridObjectType type) const {
    return OfTypeAt({{-1, 0}, {1, 0}}, type);
}

GridObject* NeighboursChecker::GetNeighbourAt(Vector3Int relativePos) const {
    return grid->GetCell(placeInGrid + relativePos);
}

bool NeighboursChecker::IsInfluenceCost(Vector3Int relativePos) const {
    const GridObject* cell = GetNeighbourAt(relativePos);
    return cell && cell->IsBlocked();
}

int NeighboursChecker::CountBlocked() const {
    return static_cast<int>(std::ranges::count_if(GetNeighbours(), &GridObject::IsBlocked));
}

Neighbours NeighboursChecker::GetValidRoadContinuation() const {
    Neighbours found;
    for (GridObject* cell : GetNeighboursByType(GridObjectType::Road)) {
        // Bars the step straight back and the dead ends marked by FindNextRoadPart. The start
        // joins the main road only when the loop closes, so the walk can still reach it.
        if (cell == bindedCell->prevoiusRoadPart || cell->isExcludedThisItteration) continue;
        if (!grid->ContainsInMainRoad(*cell)) found.Add(cell);
    }
    return found;
}

bool NeighboursChecker::CanBeUnlocked() const {
    const GridObject* previous = NeighbourTowards({0, 1});
    // The count needs this cell's state to begin with. It is also the last in kRing, which closes
    // the circle.
    if (!previous) return GetNeighbours().Count() == 0;
    int changes = 0;
    for (const Vector2Int offset : kRing) {
        const GridObject* cell = NeighbourTowards(offset);
        // A missing cell is skipped, so those on either side of it are compared with each other.
        // In a full ring, blocked {1, 1} and {1, 0} alone give 2 changes and pass; blocked {1, 0}
        // and {-1, 0} alone give 4 and fail.
        if (cell && std::exchange(previous, cell)->IsBlocked() != cell->IsBlocked()) ++changes;
    }
    return changes < 3;
}

GridObject* NeighboursChecker::NeighbourTowards(Vector2Int offset) const {
    // An odd row loses {-1, -1} and {1, -1}, an even one {-1, 1} and {1, 1}.
    const int skippedRow = bindedCell->isOddRow ? -1 : 1;
    if (grid->isHexes && offset.x != 0 && offset.y == skippedRow) return nullptr;
    return GetNeighbourAt({offset.x, 0, offset.y});
}

Neighbours NeighboursChecker::OfTypeAt(std::initializer_list<Vector2Int> offsets, GridObjectType type) const {
    Neighbours found;
    for (const Vector2Int offset : offsets) {
        GridObject* cell = GetNeighbourAt({offset.x, 0, offset.y});
        if (cell && cell->type == type) found.Add(cell);
    }
    return found;
}
