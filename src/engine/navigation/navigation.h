#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

struct NavPath {
    enum class Status { Complete, Partial, Invalid };

    Status status = Status::Invalid;
    std::vector<Vec3> corners;  // from the start to the end, or to as near to it as one can get
};

// The ground that agents walk on; a scene has at most one.
class NavSurface : public Component {
public:
    static constexpr std::size_t kMostCorners = 6;

    // Convex, level polygons in world space, in either winding. Two that share an edge are connected.
    std::vector<std::vector<Vec3>> polygons;

    NavSurface();
    ~NavSurface() override;

    // False if no path could be started at all.
    bool FindPath(Vec3 from, Vec3 to, NavPath& path);

private:
    class Graph;

    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<Graph> _graph;  // built at the first query
};

// While enabled, closes the polygon that it stands on. It is not expected to move.
class NavObstacle : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

// Walks its node to a destination over the surface, facing the way it goes.
class NavAgent : public Component {
public:
    float speed = 3.5f;
    float turnSpeed = 360;  // degrees a second
    float stoppingDistance = 0;

    bool CalculatePath(Vec3 target, NavPath& path) const;
    // Cheap to repeat: the path is found again only when the destination or the obstacles have changed.
    void SetDestination(Vec3 target);

private:
    void Update() override;
    void TurnTowards(Vec3 direction);

    NavPath _path;
    std::size_t _nextCorner = 0;
    Vec3 _destination{0};
    unsigned _plannedForObstacles = 0;  // 0 before the first destination
};

}  // namespace engine
