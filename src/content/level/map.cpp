/*
 * Turns a level's symbols into a grid of cells, then dresses that grid with terrain, colliders,
 * scenery, walkable ground and fog. It works in two steps: AddBareMap creates the cells and lists
 * them in spawnedCells, and SetUpMap goes through that list, so the grid in the wiring must be
 * filled by then. What stands on a resource cell is not added here; the cell just gets its type.
 */
#include "content/level/map.h"

#include "content/level/layers.h"
#include "content/level/looks.h"
#include "content/level/wiring.h"
#include "content/mesh_builder.h"
#include "engine/navigation/navigation.h"
#include "engine/render/renderer.h"
#include "gameplay/economy/upgrades_controller.h"
#include "gameplay/map/grid_controller.h"
#include "gameplay/map/grid_object.h"
#include "gameplay/map/neighbours_checker.h"
#include "gameplay/map/prefabs_holders.h"
#include "gameplay/map/zone_fog.h"

using namespace engine;

namespace content {
namespace {

// Small, so that the heat and a building's box take a cell when they reach its middle.
constexpr float kCellColliderRadius = 0.1f;

// Any symbol other than the three named ones counts as a resource, so a new symbol for something
// else needs a line here. Places without a cell are skipped by AddBareMap before they get this
// far.
GridObjectType TypeOf(char letter) {
    if (letter == symbol::kEmpty) return GridObjectType::Empty;
    if (letter == symbol::kLocked) return GridObjectType::Locked;
    return letter == symbol::kIsthmus ? GridObjectType::Isthmus : GridObjectType::Resource;
}

std::vector<Template<>> TerrainTemplates(bool isHex) {
    const MaterialPtr ground = looks::GroundMaterial();
    std::vector<Template<>> tiles;
    for (int variant = 0; variant < looks::kTerrainVariants; ++variant) {
        tiles.emplace_back("Terrain", [=](Node& node) {
            AddMesh(node, looks::Terrain(isHex, variant), ground).castsShadows = false;
        });
    }
    return tiles;
}

// The corners of a cell whose edges are 1 from its middle, hence the radius of 1 / cos(step / 2):
// 1.414 for a square, 1.155 for a hexagon. The half step turns an edge, not a corner, towards +z,
// so the square's first corner is at (1, 0, 1).
std::vector<Vec3> OutlineOf(const GridObject& cell) {
    const int corners = cell.grid->isHexes ? 6 : 4;
    const float step = 2 * kPi / static_cast<float>(corners);
    const float radius = 1 / std::cos(step / 2);
    std::vector<Vec3> outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = step * (static_cast<float>(i) + 0.5f);
        outline.push_back(cell.node.Position() + radius * Vec3(std::sin(angle), 0, std::cos(angle)));
    }
    return outline;
}

// Resource cells are included, because their obstacles are separate components that can go while
// the ground stays.
void AddWalkableGround(GridController& grid) {
    auto& surface = grid.node.Add<NavSurface>();
    for (const GridObject* cell : grid.spawnedCells) {
        if (cell->type != GridObjectType::Locked && cell->type != GridObjectType::Isthmus) {
            surface.polygons.push_back(OutlineOf(*cell));
        }
    }
}

void AddFog(Node& root, const Wiring& wiring) {
    // Half the size may fall between two cells, as 3.5 does for a width of 7, so it is rounded to
    // a place on the grid.
    Node& ring = root.AddChild("Fog", wiring.level.PositionOf({RoundToInt(wiring.grid.width / 2),
                                                               RoundToInt(wiring.grid.length / 2)}));
    effects::AddMistRing(ring);
    wiring.grid._fogTransform = ring;
    for (const Level::Place place : wiring.level.fog) {
        Node& bank = root.AddChild("Zone fog", wiring.level.PositionOf(place));
        effects::AddFogBank(bank);
        bank.Add<Game::Entity::Zone::ZoneFog>();
    }
}

}  // namespace

GridController& AddBareMap(Node& parent, const Level& level) {
    auto& grid = parent.AddChild("Grid").Add<GridController>();
    grid.width = static_cast<float>(level.Width());
    grid.length = static_cast<float>(level.Length());
    grid.isHexes = level.isHex;
    grid.grid.isHexagonal = level.isHex;
    grid.cellsParrent = grid.node;
    for (int z = 0; z < level.Length(); ++z) {
        for (int x = 0; x < level.Width(); ++x) {
            const char letter = level.SymbolAt({x, z});
            // Holes in the map get no GridObject, so spawnedCells can be shorter than width ×
            // length, and an index into it can't be worked out from x and z.
            if (letter == symbol::kNoCell) continue;
            auto& cell = grid.node.AddChild("Cell", grid.grid.CellToWorld({x, z})).Add<GridObject>();
            cell.neighboursChecker = &cell.node.Add<NeighboursChecker>();
            // The place keeps the row in its z, with y at 0, which PlaceOf relies on. The last
            // argument marks the odd columns.
            cell.SetValues(grid, {x, 0, z}, x % 2 == 1);
            cell.type = TypeOf(letter);
            grid.spawnedCells.push_back(&cell);
        }
    }
    return grid;
}

Level::Place PlaceOf(const GridObject& cell) {
    return {cell.placeInGrid.x, cell.placeInGrid.z};
}

void SetUpMap(Node& root, const Wiring& wiring) {
    GridController& grid = wiring.grid;
    grid._rebuildRoadEvent = wiring.rebuildRoad;
    grid.upgradesController = wiring.shop;

    auto& terrain = root.AddChild("Terrain catalogue").Add<TerrainPrefabsHolder>();
    // Both catalogues are filled whatever the level's shape; GetPrefab picks between them by
    // isHexes.
    terrain.genericTerrianPrefabs = TerrainTemplates(false);
    terrain.hexTerrianPrefabs = TerrainTemplates(true);
    grid.terrainPrefabsHolder = terrain;
    for (GridObject* cell : grid.spawnedCells) {
        cell->_terrainTransform = terrain.GetPrefab(grid.isHexes).Instantiate({.parent = &cell->node});
        layers::AddSphere(cell->node, kCellColliderRadius, layers::kCell);
        looks::AddScenery(*cell, wiring.level);
    }
    looks::AddOutskirts(root, wiring.level);
    AddWalkableGround(grid);
    AddFog(root, wiring);
}

}  // namespace content
