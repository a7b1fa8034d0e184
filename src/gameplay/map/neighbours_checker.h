#pragma once

#include <array>

#include "engine/scene/component.h"
#include "frame/save/save_data.h"
#include "gameplay/fwd.h"

// Some of the eight cells round another. It never allocates.
class Neighbours {
public:
    void Add(GridObject* cell) { _cells.at(_count++) = cell; }

    int Count() const { return static_cast<int>(_count); }
    auto begin() const { return _cells.begin(); }
    auto end() const { return _cells.begin() + Count(); }

private:
    std::array<GridObject*, 8> _cells{};
    std::size_t _count = 0;
};

// Answers questions about the cells round one cell. Lists come in scan order: by rising dx, then rising dz.
class NeighboursChecker : public engine::Component {
public:
    void Init(GridController& owner, engine::Vector3Int place, GridObject& cellObject);

    // Six on a hexagonal grid, eight on a rectangular one.
    Neighbours GetNeighbours() const;
    Neighbours GetNeighboursByType(GridObjectType type) const;
    // These four take the grid as rectangular, whatever it is.
    Neighbours GetNonDiagonalNeighbours(GridObjectType type) const;
    Neighbours GetDiagonalNeighbours(GridObjectType type) const;
    Neighbours GetVerticasNeighbours(GridObjectType type) const;
    Neighbours GetHorizontalNeighbours(GridObjectType type) const;

    // Null where there is no cell.
    GridObject* GetNeighbourAt(engine::Vector3Int relativePos) const;
    // That position is blocked. One without a cell is not.
    bool IsInfluenceCost(engine::Vector3Int relativePos) const;
    int CountBlocked() const;
    bool IsIsolated() const { return CountBlocked() == 1; }
    // The Road neighbours that the trace may go on to.
    Neighbours GetValidRoadContinuation() const;
    // The blocked neighbours form at most one run, so opening this cell cuts nothing off.
    bool CanBeUnlocked() const;
    bool IsSharpTurn() const { return CanBeUnlocked() && CountBlocked() > 3; }

private:
    // `offset` is (dx, dz). Null also for the two corners that a hexagon doesn't touch.
    GridObject* NeighbourTowards(engine::Vector2Int offset) const;
    Neighbours OfTypeAt(std::initializer_list<engine::Vector2Int> offsets, GridObjectType type) const;

    GridController* grid = nullptr;
    engine::Vector3Int placeInGrid{0};
    GridObject* bindedCell = nullptr;
};
