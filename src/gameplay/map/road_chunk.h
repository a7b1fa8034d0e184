#pragma once

#include "engine/scene/component.h"
#include "gameplay/fwd.h"

// The shape of a road piece. A corner is named for its two open edges, with Top towards +z.
enum class RoadType {
    None,
    // On a rectangular grid.
    Horizontal,
    Vertical,
    BotLeft,
    BotRight,
    TopLeft,
    TopRight,
    // On a hexagonal one.
    Straight,
    SoftTurnRight,
    SharpTurnRight,
    SoftTurnLeft,
    SharpTurnLeft,
};

// The pooled piece of road on one cell. It faces the next cell.
class RoadChunk : public engine::Component {
public:
    engine::Ref<Flicker> fence;

    // The nearest piece on those layers within the radius, or null.
    static RoadChunk* Nearest(engine::Vec3 point, float radius, std::uint32_t roadsLayer);

    void Spawn(engine::Vec3 pos, GridObject& cell) {
        nextRoadChunkPos = pos;
        bindedCell = &cell;
    }

    // Where the next cell was when the piece was laid.
    engine::Vec3 NextRoadTile() const { return nextRoadChunkPos; }
    GridObject* BindedCell() const { return bindedCell; }

private:
    engine::Vec3 nextRoadChunkPos{0};
    GridObject* bindedCell = nullptr;
};
