/*
 * Turns a surface's polygons into a Detour mesh at the first query, finds paths over it and walks
 * agents along them. Obstacles don't change the mesh's shape: they only raise a version number in
 * the state of the run. The graph compares that number before each search and marks the closed
 * polygons again, and a walking agent compares it in each update and plans again. A query goes
 * from the agent through the latest registered surface to its graph, which fills the path that the
 * agent then follows corner by corner.
 */
#include "engine/navigation/navigation.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/registry.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr unsigned short kOpen = 1;
constexpr unsigned short kClosed = 2;
constexpr unsigned short kNone = 0xffff;
// Sixteen bits of such steps reach just under 1024 units, so a surface may span no more than that
// on any axis.
constexpr float kQuantum = 1.0f / 64;  // corners are stored as multiples of this
constexpr int kLongestPath = 256;
constexpr int kMostSearchNodes = 4096;

// Rises whenever an obstacle comes or goes.
struct ObstacleVersion {
    unsigned value = 1;
};

// The polygons in the form that Detour takes: shared, quantised corners, and each edge's neighbour.
struct PolygonTable {
    static constexpr std::size_t kStride = 2 * NavSurface::kMostCorners;

    Extent extent;
    std::vector<unsigned short> corners;
    std::vector<unsigned short> polygons;

    explicit PolygonTable(const std::vector<std::vector<Vec3>>& outlines) {
        for (const auto& outline : outlines) {
            for (const Vec3 corner : outline) extent.Include(corner);
        }
        polygons.assign(outlines.size() * kStride, kNone);
        for (std::size_t i = 0; i < outlines.size(); ++i) AddPolygon(i, outlines[i]);
    }

private:
    void AddPolygon(std::size_t index, std::vector<Vec3> outline) {
        // The index must stay below 0x8000, because Detour takes the top bit of an edge's
        // neighbour as the mark of a border; kNone there means an edge without a neighbour.
        if (outline.size() < 3 || outline.size() > NavSurface::kMostCorners || index >= kNone / 2) {
            throw std::runtime_error("The navigation surface has too many polygons, or a malformed one");
        }
        // With every polygon facing up, two that share an edge run along it in opposite
        // directions, which the search for {to, from} below relies on. The outline is a copy, so
        // the surface's own polygons keep their winding.
        if (glm::cross(outline[1] - outline[0], outline[2] - outline[0]).y < 0) std::ranges::reverse(outline);
        const std::size_t first = index * kStride;
        for (std::size_t i = 0; i < outline.size(); ++i) polygons[first + i] = CornerIndex(outline[i]);
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const unsigned short from = polygons[first + i];
            const unsigned short to = polygons[first + (i + 1) % outline.size()];
            // The second half of a polygon's row holds its neighbours. Edge 1 of polygon 2 is at
            // 24 + 6 + 1 = 31, and 31 / 12 gives back polygon 2 when the other side is linked.
            const std::size_t link = first + NavSurface::kMostCorners + i;
            _edges[{from, to}] = link;
            if (const auto opposite = _edges.find({to, from}); opposite != _edges.end()) {
                polygons[link] = static_cast<unsigned short>(opposite->second / kStride);
                polygons[opposite->second] = static_cast<unsigned short>(index);
            }
        }
    }

    // Looks among the nine steps around the corner before adding a new one. Corners at steps 64
    // and 65 thus become one, and their polygons connect. Height isn't part of the key, so the
    // first corner at a place sets the height for the others.
    unsigned short CornerIndex(Vec3 corner) {
        const Vector3Int at = glm::round((corner - extent.low) / kQuantum);
        // Rounding may put one corner of two polygons on either side of a step.
        for (int i = 0; i < 9; ++i) {
            const auto near = _cornerIndices.find({at.x + i % 3 - 1, at.z + i / 3 - 1});
            if (near != _cornerIndices.end()) return near->second;
        }
        const auto index = static_cast<unsigned short>(corners.size() / 3);
        for (int axis = 0; axis < 3; ++axis) corners.push_back(static_cast<unsigned short>(at[axis]));
        return _cornerIndices[{at.x, at.z}] = index;
    }

    std::map<std::pair<int, int>, unsigned short> _cornerIndices;
    std::map<std::pair<unsigned short, unsigned short>, std::size_t> _edges;
};

}  // namespace

class NavSurface::Graph {
public:
    explicit Graph(const std::vector<std::vector<Vec3>>& outlines) {
        const PolygonTable table(outlines);
        const std::vector<unsigned short> flags(outlines.size(), kOpen);
        const std::vector<unsigned char> areas(outlines.size(), 0);
        dtNavMeshCreateParams params{};
        params.verts = table.corners.data();
        params.vertCount = static_cast<int>(table.corners.size() / 3);
        params.polys = table.polygons.data();
        params.polyFlags = flags.data();
        params.polyAreas = areas.data();
        params.polyCount = static_cast<int>(outlines.size());
        params.nvp = kMostCorners;
        std::copy_n(&table.extent.low.x, 3, params.bmin);
        std::copy_n(&table.extent.high.x, 3, params.bmax);
        params.walkableHeight = params.walkableClimb = 1;
        params.cs = params.ch = kQuantum;
        params.buildBvTree = true;

        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&params, &data, &size) ||
            dtStatusFailed(_mesh.init(data, size, DT_TILE_FREE_DATA)) ||
            dtStatusFailed(_query.init(&_mesh, kMostSearchNodes))) {
            throw std::runtime_error("The navigation surface can't be built");
        }
        _open.setIncludeFlags(kOpen);
    }

    void FindPath(Vec3 from, Vec3 to, NavPath& path) {
        ApplyObstacles();
        constexpr Vec3 kReach{2, 4, 2};
        const dtPolyRef start = Nearest(from, kReach, _open);
        // The two ends are filtered differently on purpose. A path must start on open ground, even
        // for an agent that stands on a closed polygon, but a target on a closed one is kept, so
        // that the search leads as near to it as it can.
        const dtPolyRef end = Nearest(to, kReach, dtQueryFilter());
        std::array<dtPolyRef, kLongestPath> corridor{};
        int length = 0;
        if (!start || !end) return;
        _query.findPath(start, end, &from.x, &to.x, &_open, corridor.data(), &length, kLongestPath);
        if (length == 0) return;

        int count = 0;
        path.corners.resize(kLongestPath);
        _query.findStraightPath(&from.x, &to.x, corridor.data(), length, &path.corners[0].x, nullptr, nullptr,
                                &count, kLongestPath);
        path.corners.resize(static_cast<std::size_t>(count));
        // Detour gives the way to the nearest polygon it reached if it can't get to the end, and
        // cuts off a corridor that is longer than the array. In both cases the last polygon isn't
        // the end, and the path is partial.
        const bool arrives = corridor[static_cast<std::size_t>(length - 1)] == end;
        path.status = arrives ? NavPath::Status::Complete : NavPath::Status::Partial;
    }

private:
    // Also moves the point onto the polygon found.
    dtPolyRef Nearest(Vec3& point, Vec3 reach, const dtQueryFilter& filter) const {
        dtPolyRef polygon = 0;
        const Vec3 around = point;
        _query.findNearestPoly(&around.x, &reach.x, &filter, &polygon, &point.x);
        return polygon;
    }

    void ApplyObstacles() {
        const unsigned version = RunState<ObstacleVersion>().value;
        if (std::exchange(_obstacleVersion, version) == version) return;
        // Opens everything and closes it again from the full registry, so that a polygon under two
        // obstacles stays closed when one of them goes. The version starts at 1 and the graph's
        // copy at 0, so the first query always gets here.
        for (const dtPolyRef polygon : std::exchange(_closed, {})) _mesh.setPolyFlags(polygon, kOpen);
        for (const NavObstacle* obstacle : Registry<NavObstacle>::All()) {
            constexpr Vec3 kUnderfoot{0.05f, 4, 0.05f};
            Vec3 position = obstacle->node.Position();
            // The default filter also accepts closed polygons; with the open one, a second
            // obstacle on the same polygon might close a neighbour instead.
            if (const dtPolyRef polygon = Nearest(position, kUnderfoot, dtQueryFilter())) {
                _mesh.setPolyFlags(polygon, kClosed);
                _closed.push_back(polygon);
            }
        }
    }

    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _open;
    std::vector<dtPolyRef> _closed;
    unsigned _obstacleVersion = 0;
};

// Defined here because the unique_ptr needs the whole Graph to delete it.
NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

bool NavSurface::FindPath(Vec3 from, Vec3 to, NavPath& path) {
    path.status = NavPath::Status::Invalid;
    path.corners.clear();
    if (polygons.empty()) return false;
    // The graph is built once and kept, so the polygons have to be complete before the first
    // query; later changes to them have no effect.
    if (!_graph) _graph = std::make_unique<Graph>(polygons);
    _graph->FindPath(from, to, path);
    return path.status != NavPath::Status::Invalid;
}

void NavSurface::OnEnable() {
    Registry<NavSurface>::Add(*this);
}

void NavSurface::OnDisable() {
    Registry<NavSurface>::Remove(*this);
}

void NavObstacle::OnEnable() {
    Registry<NavObstacle>::Add(*this);
    ++RunState<ObstacleVersion>().value;
}

void NavObstacle::OnDisable() {
    Registry<NavObstacle>::Remove(*this);
    ++RunState<ObstacleVersion>().value;
}

bool NavAgent::CalculatePath(Vec3 target, NavPath& path) const {
    if (NavSurface* surface = Registry<NavSurface>::Latest()) {
        return surface->FindPath(node.Position(), target, path);
    }
    path = {};
    return false;
}

void NavAgent::SetDestination(Vec3 target) {
    const unsigned obstacles = RunState<ObstacleVersion>().value;
    // The versions start at 1 and this agent's at 0, so even a first destination at the origin is
    // planned. A failed plan isn't tried again until the target or the obstacles change.
    if (target == _destination && obstacles == _plannedForObstacles) return;
    _destination = target;
    _plannedForObstacles = obstacles;
    _nextCorner = 0;
    CalculatePath(target, _path);
}

void NavAgent::Update() {
    if (_nextCorner >= _path.corners.size()) return;
    SetDestination(_destination);
    Vec3 position = node.Position();
    // Stops at the stopping distance, measured straight to the destination and not along the path.
    // A stride left over at a corner goes into the next leg: with 0.35 to go and a corner 0.2
    // ahead, 0.15 is walked beyond it. Legs are flattened, so the node keeps its height.
    float stride = std::min(speed * Time::Delta(), glm::distance(position, _destination) - stoppingDistance);
    while (stride > 0 && _nextCorner < _path.corners.size()) {
        const Vec3 ahead = (_path.corners[_nextCorner] - position) * Vec3(1, 0, 1);
        const float distance = glm::length(ahead);
        position += Normalized(ahead) * std::min(stride, distance);
        if (distance <= stride) ++_nextCorner;
        stride -= distance;
    }
    // Has to come before SetPosition, while the node's old position still gives the direction of
    // the step.
    TurnTowards(position - node.Position());
    node.SetPosition(position);
}

void NavAgent::TurnTowards(Vec3 direction) {
    if (Normalized(direction) == kZero) return;
    const float heading = node.Euler().y;
    // The remainder picks the shorter way round: from 350 to 10 degrees it is 20, not -340. A
    // heading of 0 looks along +z and 90 along +x.
    const float turn = std::remainder(glm::degrees(std::atan2(direction.x, direction.z)) - heading, 360.0f);
    const float most = turnSpeed * Time::Delta();
    node.SetEuler({0, heading + std::clamp(turn, -most, most), 0});
}

}  // namespace engine
