/*
 * Chooses templates for road pieces, resources and terrain from lists filled in elsewhere. Roads
 * are matched by shape, from the two steps on a rectangular grid or from the turn angle on a
 * hexagonal one, and the first match is taken. Resources and terrain are drawn at random from the
 * entries that fit. The grid's isHexes flag selects the list for roads and resources; for terrain
 * the caller passes it in.
 */
#include "gameplay/map/prefabs_holders.h"

#include "engine/core/random.h"
#include "gameplay/map/grid_controller.h"
#include "gameplay/objects/resource.h"

using namespace engine;

namespace {

// Turns on a regular hexagonal grid are multiples of 60 degrees, so limits of 50 and 100 separate
// 0, 60 and 120 with room for rounding.
constexpr float kSoftTurn = 50;
constexpr float kSharpTurn = 100;

// A shape by its two open edges; the road may run through it either way.
struct RectShape {
    RoadType type;
    Vector3Int oneEdge, otherEdge;
};

constexpr Vector3Int kTopEdge{0, 0, 1}, kBotEdge{0, 0, -1}, kLeftEdge{-1, 0, 0}, kRightEdge{1, 0, 0};
constexpr RectShape kRectShapes[] = {
    {RoadType::Horizontal, kLeftEdge, kRightEdge}, {RoadType::BotLeft, kBotEdge, kLeftEdge},
    {RoadType::BotRight, kBotEdge, kRightEdge},    {RoadType::TopLeft, kTopEdge, kLeftEdge},
    {RoadType::TopRight, kTopEdge, kRightEdge},
};

const RoadTypePrefab& FirstOfShape(const std::vector<RoadTypePrefab>& pieces, RoadType type) {
    const auto found = std::ranges::find(pieces, type, &RoadTypePrefab::type);
    if (found == pieces.end()) throw std::runtime_error("The catalogue has no road piece of that shape");
    // The reference points into the catalogue's own vector, so it holds only until that vector is
    // changed.
    return *found;
}

template <class T>
T AnyOf(const std::vector<T>& list) {
    // With an empty list no index is valid, so at() throws.
    return list.at(static_cast<std::size_t>(Random().Range(0, static_cast<int>(list.size()))));
}

Template<Resource> PickResource(const std::vector<Template<Resource>>& all, ResourceType type) {
    const auto ofType = [&all](ResourceType wanted) {
        std::vector<Template<Resource>> found = all;
        std::erase_if(found, [wanted](const auto& entry) { return entry.Prototype().Type() != wanted; });
        return found;
    };
    const auto matching = ofType(type);
    // Wood stands in for a type with no entry. If wood is missing too, at(0) throws.
    return matching.empty() ? ofType(ResourceType::Wood).at(0) : AnyOf(matching);
}

}  // namespace

const RoadTypePrefab& RoadsPrefabsHolder::GetRoad(Vector3Int dirFromPrevious, Vector3Int dirToNext,
                                                  float dirAngle) const {
    return gridController->isHexes ? GetHexRoad(dirAngle) : GetRectRoad(dirFromPrevious, dirToNext);
}

const RoadTypePrefab& RoadsPrefabsHolder::GetRectRoad(Vector3Int dirFromPrevious,
                                                      Vector3Int dirToNext) const {
    for (const RectShape& shape : kRectShapes) {
        // The step in is negated because a road that moves right enters by the left edge. Steps
        // {1, 0, 0} then {0, 0, 1} join the left and top edges, which matches TopLeft backwards.
        const bool forwards = shape.oneEdge == -dirFromPrevious && shape.otherEdge == dirToNext;
        const bool backwards = shape.otherEdge == -dirFromPrevious && shape.oneEdge == dirToNext;
        if (forwards || backwards) return FirstOfShape(roadPrefabs, shape.type);
    }
    // Vertical has no row in the table: two steps along z end here, and so does any other pair
    // that matches no row, such as diagonal steps.
    return FirstOfShape(roadPrefabs, RoadType::Vertical);
}

const RoadTypePrefab& RoadsPrefabsHolder::GetHexRoad(float dirAngle) const {
    using enum RoadType;
    if (std::abs(dirAngle) < kSoftTurn) return FirstOfShape(hexRoadParts, Straight);
    const bool sharp = std::abs(dirAngle) >= kSharpTurn;
    // Zero has already gone as Straight, so the sign alone gives the side: 60 is SoftTurnRight,
    // -120 is SharpTurnLeft.
    if (dirAngle > 0) return FirstOfShape(hexRoadParts, sharp ? SharpTurnRight : SoftTurnRight);
    return FirstOfShape(hexRoadParts, sharp ? SharpTurnLeft : SoftTurnLeft);
}

Template<Resource> ResourcesPrefabHolder::GetResourcePrefab(ResourceType type) const {
    return grid->isHexes ? GetHexResourcePrefab(type) : GetRectResourcePrefab(type);
}

Template<Resource> ResourcesPrefabHolder::GetHexResourcePrefab(ResourceType type) const {
    return PickResource(hexResources, type);
}

Template<Resource> ResourcesPrefabHolder::GetRectResourcePrefab(ResourceType type) const {
    return PickResource(resourcesPrefabs, type);
}

Template<> TerrainPrefabsHolder::GetHexPrrefab() const {
    return AnyOf(hexTerrianPrefabs);
}

Template<> TerrainPrefabsHolder::GetRectPrrefab() const {
    return AnyOf(genericTerrianPrefabs);
}
