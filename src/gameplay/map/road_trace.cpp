// The road trace: a greedy walk over Road cells that takes the best-scored neighbour, backs up one cell at a
// dead end, and ends when it steps onto the start cell after going round the centre.

#include "engine/core/log.h"
#include "engine/ui/graphics.h"
#include "gameplay/map/grid_controller.h"
#include "gameplay/map/grid_object.h"
#include "gameplay/map/neighbours_checker.h"

using namespace engine;

bool GridObject::SetAsStartOfRoad() {
    if (spriteRenderer) spriteRenderer->color = {1, 0, 0, 0.5f};
    IndexInRoad = 0;
    _turns = 0;
    while (GridObject* next = BestContinuation()) {
        LinkTo(*next);
        if (!next->FindNextRoadPart()) continue;
        ShowMarker(roadVisauls);
        return true;
    }
    return false;
}

bool GridObject::FindNextRoadPart() {
    GridObject* const start = grid->StartOfRoad();
    for (GridObject* cell = this; cell != start;) {
        GridObject* next = cell->BestContinuation();
        if (!next) {
            if (node.IsActive()) Log::Error("Exit");  // a map that is only being checked has no log
            cell->isExcludedThisItteration = true;
            cell = cell->prevoiusRoadPart;
            continue;
        }
        cell->LinkTo(*next);
        grid->AddToMainRoad(*cell);
        if (next == start) {
            grid->AddToMainRoad(*start);
            return true;
        }
        cell->ShowMarker(cell->roadVisauls);
        cell = next;
    }
    return false;
}

void GridObject::SetCost(Vector3Int previousCell) {
    const NeighboursChecker& around = *neighboursChecker;
    cost = 0;
    for (const GridObjectType wall : {GridObjectType::Resource, GridObjectType::Locked}) {
        cost += mainAditionalCost * around.GetNonDiagonalNeighbours(wall).Count();
        cost += secondaryAditionalCost * around.GetDiagonalNeighbours(wall).Count();
    }
    // The side probes look along z only; they are not the step turned by a quarter.
    const Vector3Int d = placeInGrid - previousCell;
    if (around.IsInfluenceCost({-d.x, -2 * d.y, d.x - d.z}) && around.IsIsolated())
        cost += isolatedAditionalCost;
    if (around.IsInfluenceCost({0, -d.y, d.x})) cost += leftNeighboutCost;
    if (around.IsInfluenceCost(d)) cost += forwardNeighboutCost;
    if (around.IsInfluenceCost({0, d.y, -d.x})) cost += rightNeighboutCost;
}

// Null at a dead end. Of equal scores the later one wins.
GridObject* GridObject::BestContinuation() {
    GridObject* best = nullptr;
    for (GridObject* candidate : neighboursChecker->GetValidRoadContinuation()) {
        if (candidate == grid->StartOfRoad() && TurnsAfterStepTo(*candidate) == 0) continue;
        candidate->SetCost(placeInGrid);
        if (!best || candidate->cost >= best->cost) best = candidate;
    }
    return best;
}

// Counts the crossings of a line that runs towards +z from the centre, along its column's right edge.
int GridObject::TurnsAfterStepTo(const GridObject& next) const {
    const Vector3Int centre = grid->Heater()->placeInGrid;
    const int direction = next.placeInGrid.x - placeInGrid.x;
    const Vector3Int leftEnd = direction > 0 ? placeInGrid : next.placeInGrid;
    return leftEnd.x == centre.x && leftEnd.z > centre.z ? _turns + direction : _turns;
}

void GridObject::LinkTo(GridObject& next) {
    nextRoadPart = &next;
    next.prevoiusRoadPart = this;
    next._turns = TurnsAfterStepTo(next);
    if (&next != grid->StartOfRoad()) next.IndexInRoad = IndexInRoad + 1;
}
