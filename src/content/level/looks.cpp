/*
 * Draws the meshes of a level from simple solids: ground, track, train, resources, zombies,
 * buildings and markers. The mesh functions hand SharedMesh a name and a drawing routine, and
 * arguments such as a level, a stage or a building kind become part of the name, so that different
 * looks get different names. Small helpers do the common work: single boxes, shapes repeated along
 * a bent path, cargo colours and the two parts of a building. AddScenery is the one that touches
 * the scene, reading the level's symbols to decide whether a cell gets a mesh.
 */
#include "content/level/looks.h"

#include <fmt/format.h>

#include "content/level/map.h"
#include "content/mesh_builder.h"
#include "content/palette.h"
#include "engine/render/renderer.h"
#include "gameplay/map/grid_object.h"
#include "gameplay/map/visual_settings.h"

using namespace engine;

namespace content::looks {
namespace {

using namespace palette;
using palette::kWhite;

// Carriage reads this at level - 1 and AddBuildingPiece at the building kind, so levels must lie
// in 1 to 10 and kinds in 0 to 9.
constexpr Color kRainbow[] = {kBlue, kGreen, kViolet, kEmber, kPink, kTeal, kGold, kRed, kIron, kPaper};

MeshPtr BoxMesh(const std::string& name, Vec3 center, Vec3 size, Color color) {
    return SharedMesh(name, [&](MeshBuilder& mesh) { mesh.Box(center, size, color); });
}

// Calls `add` for each of the short straight stretches of a curve, with the builder placed on it.
MeshPtr AlongCurve(const char* name, Vec3 entry, Vec3 exit,
                   const std::function<void(MeshBuilder&, float)>& add) {
    // Whole hundredths keep float noise out of the mesh name: 0.4999 and 0.5 both become 50.
    const Vector3Int from = glm::round(entry * 100.0f);
    const Vector3Int to = glm::round(exit * 100.0f);
    return SharedMesh(fmt::format("{} {} {} {}", name, from.x, from.z, to.z), [&](MeshBuilder& mesh) {
        constexpr int kStretches = 5;
        const auto point = [&](int i) {
            const float t = static_cast<float>(i) / kStretches;
            // A quadratic Bezier curve whose control point is the cell's middle, the origin, so
            // its term drops out. From (0, 0, -1) to (1, 0, 0), halfway is (0.25, 0, -0.25).
            // Between opposite edges the points are evenly spaced on a straight line: z = -1,
            // -0.6, -0.2, 0.2, 0.6, 1.
            return (1 - t) * (1 - t) * entry + t * t * exit;
        };
        for (int i = 0; i < kStretches; ++i) {
            const Vec3 along = point(i + 1) - point(i);
            // The builder sits at the middle of the stretch with its z axis along it. Taking atan2
            // of x over z measures the turn from +z, so a stretch towards +x gives 90 degrees.
            mesh.At(point(i) + along / 2.0f, {0, glm::degrees(std::atan2(along.x, along.z)), 0});
            // The extra 0.1 makes neighbouring stretches overlap, which closes the wedge that
            // would open on the outside of a bend.
            add(mesh, glm::length(along) + 0.1f);
        }
    });
}

// Gold is the fallback for whatever isn't one of the four materials.
Color ColorOf(ResourceType cargo) {
    if (cargo == ResourceType::Wood) return kTimber;
    if (cargo == ResourceType::Stone) return kStone;
    if (cargo == ResourceType::Crystal) return kViolet;
    return cargo == ResourceType::Ice ? kIce : kGold;
}

// Piece 0 is the body, from the ground to y = 1, and piece 1 the roof that starts there and
// overhangs it. Other numbers draw nothing.
void AddBuildingPiece(MeshBuilder& mesh, std::size_t kind, int piece) {
    if (piece == 0) mesh.Box({0, 0.5f, 0}, {1.2f, 1, 1.2f}, kTimber);
    if (piece == 1) mesh.Prism({{-0.75f, 1}, {0, 1.7f}, {0.75f, 1}}, 1.4f, kRainbow[kind]);
}

}  // namespace

MeshPtr Terrain(bool isHex, int variant) {
    return SharedMesh(fmt::format("Terrain {} {}", isHex, variant), [&](MeshBuilder& mesh) {
        mesh.At({0, -0.6f, 0});
        // The radius goes to the corners, so it differs by shape to put the edges about 1 from the
        // middle: 1.15 * cos 30° and 1.41 * cos 45° both come to nearly 1. Each variant is 2%
        // darker than the one before.
        mesh.Cylinder(isHex ? 1.15f : 1.41f, 0.6f, isHex ? 6 : 4,
                      Shade(kWhite, 1 - 0.02f * static_cast<float>(variant)));
    });
}

MaterialPtr GroundMaterial() {
    MaterialPtr ground = MakeMaterial(Shader::Blend, kSnow, kGrass);
    ground->parametersName = "_BlendingContrast";
    ground->parameters = {15, 15, 15, -40};
    return ground;
}

void AddScenery(GridObject& cell, const Level& level) {
    if (cell.type != GridObjectType::Locked) return;
    const auto isOpen = [&](int dx, int dz) {
        const char letter = level.SymbolAt(PlaceOf(cell) + Level::Place(dx, dz));
        return letter != symbol::kLocked && letter != symbol::kNoCell;
    };
    // The four side neighbours decide. A locked cell among other locked ones, or one that touches
    // play by a corner alone, stays bare.
    if (!isOpen(1, 0) && !isOpen(-1, 0) && !isOpen(0, 1) && !isOpen(0, -1)) return;
    const MeshPtr drift = SharedMesh("Drift", [](MeshBuilder& mesh) {
        mesh.Lathe({{1, 0}, {0.6f, 0.4f}}, 6, kSnow);
    });
    AddMesh(cell.node.AddChild("Drift"), drift).node.Add<RecieveMaterialFromVisualSettings>();
}

MeshPtr Rails(Vec3 entry, Vec3 exit) {
    return AlongCurve("Rails", entry, exit, [](MeshBuilder& mesh, float length) {
        // Subtracting kPieceHeight puts the sleeper's underside at -0.3 and its top at -0.24,
        // which is where the undersides of the rails lie.
        mesh.Box({0, 0.03f - kPieceHeight, 0}, {1.1f, 0.06f, 0.2f}, kBark);
        for (const float x : {-0.36f, 0.36f})
            mesh.Box({x, 0.1f - kPieceHeight, 0}, {0.09f, 0.08f, length}, kIron);
    });
}

MeshPtr Fence(Vec3 entry, Vec3 exit) {
    return AlongCurve("Fence", entry, exit, [](MeshBuilder& mesh, float) {
        // One post for each stretch, 0.8 to the left of the way. The length isn't needed, as posts
        // don't have to join up.
        mesh.Box({-0.8f, 0.15f, 0}, {0.1f, 0.3f, 0.1f}, kTimber);
    });
}

MeshPtr Head() {
    return SharedMesh("Head", [](MeshBuilder& mesh) {
        mesh.Box({0, 0.42f, 0}, {1, 0.55f, 1.9f}, kRed).Box({0, 0.85f, 0.6f}, {0.7f, 0.4f, 0.7f}, kRed);
        mesh.At({0, 1, 0.7f}).Cylinder(0.16f, 0.3f, 8, kIron);
    });
}

MeshPtr CargoHolder() {
    return BoxMesh("Holder", {0, -0.03f, 0}, {1.2f, 0.08f, 1.2f}, kGold);
}

MeshPtr Carriage(int level) {
    return BoxMesh(fmt::format("Carriage {}", level), {0, 0.5f, 0}, {0.95f, 0.7f, 1.5f}, kRainbow[level - 1]);
}

// The level changes nothing here, so one name serves them all.
MeshPtr Blade(int /*level*/) {
    return SharedMesh("Blade", [](MeshBuilder& mesh) { mesh.Cylinder(0.75f, 0.06f, 8, kSteel); });
}

MeshPtr Cargo(ResourceType cargo) {
    // A tenth smaller than kCargoSize, so pieces set that far apart still show a gap between them.
    return BoxMesh(fmt::format("Cargo {}", static_cast<int>(cargo)), kZero, kCargoSize * 0.9f,
                   ColorOf(cargo));
}

MeshPtr ResourceStage(const ResourceKind& kind, int stage) {
    return SharedMesh(fmt::format("Resource {} {}", kind.letter, stage), [&](MeshBuilder& mesh) {
        // Each stage taken off lowers the cone by 0.5: with three stages it is 1.9 high at stage 0
        // and 0.9 at stage 2. A kind without stages gets 0.4 at stage 0.
        const float height = 0.4f + 0.5f * static_cast<float>(kind.stages - stage);
        const Color color = kind.cargo == ResourceType::Wood ? kPine : ColorOf(kind.cargo);
        mesh.Cone(0.45f + 0.12f * height, height, 6, kind.type == ResourceType::Zombie ? kBark : color);
    });
}

MeshPtr ZombieBody() {
    return BoxMesh("Zombie", {0, 1, 0}, {0.5f, 1, 0.35f}, kGrass);
}

MeshPtr ZombieArms() {
    return BoxMesh("Zombie arms", {0, 0, 0.3f}, {0.7f, 0.15f, 0.6f}, kGrass);
}

MeshPtr ZombieLeg() {
    // Reaches from the origin down to -0.5, so a leg hung at kZombieHip touches the ground and
    // swings from its top.
    return BoxMesh("Zombie leg", {0, -0.25f, 0}, {0.2f, 0.5f, 0.2f}, kInk);
}

MeshPtr Generator() {
    return SharedMesh("Generator", [](MeshBuilder& mesh) { mesh.Cylinder(0.9f, 1.2f, 8, kIron); });
}

MeshPtr Hopper() {
    return SharedMesh("Hopper", [](MeshBuilder& mesh) { mesh.Lathe({{0.4f, 0}, {0.75f, 0.5f}}, 8, kGold); });
}

MeshPtr Flames() {
    return BoxMesh("Flames", {0, 0.65f, -0.8f}, {0.6f, 0.5f, 0.3f}, kWhite);
}

MeshPtr Workbench() {
    return BoxMesh("Workbench", {0, 0.4f, 0}, {1.4f, 0.8f, 0.9f}, kBark);
}

MeshPtr Yard() {
    return BoxMesh("Yard", {0, 0.02f, 0}, {1.5f, 0.04f, 1.5f}, kStone);
}

MeshPtr Site() {
    return BoxMesh("Site", {0, 0.15f, 0}, {1.2f, 0.3f, 1.2f}, kTimber);
}

MeshPtr Building(std::size_t kind) {
    return SharedMesh(fmt::format("Building {}", kind), [kind](MeshBuilder& mesh) {
        for (const int piece : {0, 1}) AddBuildingPiece(mesh, kind, piece);
    });
}

// The pieces share the building's origin, so setting them all at one place gives the same shape as
// Building.
std::vector<MeshPtr> BuildingPieces(std::size_t kind) {
    std::vector<MeshPtr> pieces;
    for (const int piece : {0, 1}) {
        pieces.push_back(SharedMesh(fmt::format("Building {} {}", kind, piece),
                                    [&](MeshBuilder& mesh) { AddBuildingPiece(mesh, kind, piece); }));
    }
    return pieces;
}

MeshPtr ZoneRing() {
    return SharedMesh("Zone ring", [](MeshBuilder& mesh) {
        // Twelve dashes, 30 degrees apart. At radius 1 that is about 0.52 from one to the next,
        // which leaves a gap beside a dash 0.38 wide.
        for (int angle = 0; angle < 360; angle += 30) {
            mesh.At(kZero, {0, angle, 0}).Box({0, -0.1f, 1}, {0.38f, 0.04f, 0.16f}, kWhite);
        }
    });
}

MeshPtr Coin() {
    return SharedMesh("Coin", [](MeshBuilder& mesh) {
        mesh.At({0, 0.4f, 0}, {-50, 0, 0}).Cylinder(0.5f, 0.14f, 10, kGold);
    });
}

MeshPtr Bit() {
    return BoxMesh("Bit", kZero, kOne, kWhite);
}

MeshPtr Quad() {
    return SharedMesh("Quad", [](MeshBuilder& mesh) {
        mesh.Face({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}}, kWhite);
    });
}

MeshPtr Column() {
    // Its foot is at y = 0, so stretching it upwards leaves the foot in place: scaled by 3, it
    // spans 0 to 3.
    return BoxMesh("Column", {0, 0.5f, 0}, kOne, kWhite);
}

}  // namespace content::looks
