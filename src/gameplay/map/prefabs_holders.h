#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "frame/helpers/scene_singleton.h"
#include "gameplay/map/road_chunk.h"
#include "gameplay/objects/resource_type.h"

// The catalogues of templates. Each throws when it has nothing that fits.

struct RoadTypePrefab {
    RoadType type = RoadType::None;
    engine::Template<RoadChunk> prefab;
};

class RoadsPrefabsHolder : public SceneSingleton<RoadsPrefabsHolder> {
public:
    std::vector<RoadTypePrefab> roadPrefabs;
    std::vector<RoadTypePrefab> hexRoadParts;
    engine::Ref<GridController> gridController;

    // The steps into and out of the cell, and the turn between them in degrees, positive to the right.
    const RoadTypePrefab& GetRoad(engine::Vector3Int dirFromPrevious, engine::Vector3Int dirToNext,
                                  float dirAngle) const;
    const RoadTypePrefab& GetRectRoad(engine::Vector3Int dirFromPrevious, engine::Vector3Int dirToNext) const;
    const RoadTypePrefab& GetHexRoad(float dirAngle) const;
};

// For laying a level out.
class ResourcesPrefabHolder : public engine::Component {
public:
    std::vector<engine::Template<Resource>> resourcesPrefabs;
    std::vector<engine::Template<Resource>> hexResources;
    engine::Ref<GridController> grid;

    // Any one of that type, or else the first of wood.
    engine::Template<Resource> GetResourcePrefab(ResourceType type) const;
    engine::Template<Resource> GetHexResourcePrefab(ResourceType type) const;
    engine::Template<Resource> GetRectResourcePrefab(ResourceType type) const;
};

// For laying a level out.
class TerrainPrefabsHolder : public engine::Component {
public:
    std::vector<engine::Template<>> genericTerrianPrefabs;
    std::vector<engine::Template<>> hexTerrianPrefabs;

    engine::Template<> GetPrefab(bool isHex) const { return isHex ? GetHexPrrefab() : GetRectPrrefab(); }
    engine::Template<> GetHexPrrefab() const;
    engine::Template<> GetRectPrrefab() const;
};
