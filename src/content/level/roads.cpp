/*
 * Fills the catalogue of road pieces for both shapes of grid and fits each piece to the road
 * around it. Every shape is built by the same BuildPiece, with straight rails and fence; a
 * RailFitter on the piece then swaps the meshes once it knows the cells before and after.
 */
#include "content/level/layers.h"
#include "content/level/looks.h"
#include "content/level/wiring.h"
#include "content/mesh_builder.h"
#include "gameplay/map/flicker.h"
#include "gameplay/map/grid_controller.h"
#include "gameplay/map/grid_object.h"
#include "gameplay/map/prefabs_holders.h"

using namespace engine;

namespace content {
namespace {

// Bends a piece's rails and fence to the curve that the train takes through its cell. The shape alone doesn't
// tell: on a rectangular grid a corner turns either way, and every diagonal step counts as straight.
class RailFitter : public Component {
public:
    Ref<RoadChunk> piece;
    Ref<Renderer> rails;
    Ref<Renderer> fence;

private:
    // Needs the piece to be bound to a cell that has both a previous and a next road part, as all
    // three are dereferenced.
    void LateUpdate() override {
        const GridObject& cell = *piece->BindedCell();
        const std::array<const GridObject*, 3> way{cell.prevoiusRoadPart, &cell, cell.nextRoadPart};
        // Stores the new way and stops if it is the old one, so meshes are looked up just when the
        // road changes. The stored way starts as three nulls, which no bound cell matches, so the
        // first call goes through.
        if (std::exchange(_fittedTo, way) == way) return;
        const auto edgeTowards = [&](const GridObject* other) {
            // Half the way to the neighbour is the middle of the shared edge: 1 away for a cell 2
            // away. The conjugate undoes the piece's rotation, because the meshes are built in its
            // own frame.
            return glm::conjugate(node.Rotation()) * (other->node.Position() - cell.node.Position()) / 2.0f;
        };
        rails->mesh = looks::Rails(edgeTowards(way.front()), edgeTowards(way.back()));
        fence->mesh = looks::Fence(edgeTowards(way.front()), edgeTowards(way.back()));
    }

    std::array<const GridObject*, 3> _fittedTo{};
};

void BuildPiece(Node& node) {
    layers::AddSphere(node, 0.5f, layers::kRoad);
    auto& fitter = node.Add<RailFitter>();
    fitter.piece = node.Add<RoadChunk>();
    // Straight until the first LateUpdate fits it.
    MeshRenderer& rails = AddMesh(node, looks::Rails(-kForward, kForward));
    rails.castsShadows = false;
    fitter.rails = rails;
    Node& fence = node.AddChild("Fence", {0, -looks::kPieceHeight, 0});
    fitter.piece->fence = effects::AddFlashing(fence, looks::Fence(-kForward, kForward));
    fence.Get<MeshRenderer>()->castsShadows = false;
    fitter.fence = fence.Get<Renderer>();
}

std::vector<RoadTypePrefab> Pieces(std::initializer_list<RoadType> shapes) {
    std::vector<RoadTypePrefab> pieces;
    for (const RoadType shape : shapes) pieces.push_back({shape, {"Road piece", BuildPiece}});
    return pieces;
}

}  // namespace

void SetUpRoads(Node& root, const Wiring& wiring) {
    using enum RoadType;
    auto& catalogue = root.AddChild("Road catalogue").Add<RoadsPrefabsHolder>();
    catalogue.roadPrefabs = Pieces({Horizontal, Vertical, BotLeft, BotRight, TopLeft, TopRight});
    catalogue.hexRoadParts = Pieces({Straight, SoftTurnRight, SharpTurnRight, SoftTurnLeft, SharpTurnLeft});
    catalogue.gridController = wiring.grid;
    wiring.grid.prefabsHolder = catalogue;
}

}  // namespace content
