/*
 * Builds the low-poly meshes of the village: four kinds of building, a yard, a site, a generator,
 * a hopper, flames and a workbench. A building is a row of four functions, from its base to its
 * last details; Building joins them in one mesh, BuildingPieces makes a mesh of each. All four
 * draw in the building's own coordinates, with the ground at y = 0, so separate pieces fit
 * together without offsets. At places whatever is drawn after it until the next At, so a turned
 * part affects those that follow.
 */
#include <fmt/format.h>

#include <array>

#include "content/level/looks.h"
#include "content/mesh_builder.h"
#include "content/palette.h"

using namespace engine;

// Buildings show their fronts, which are towards -z, to the camera.
namespace content::looks {
namespace {

using namespace palette;
using palette::kWhite;

constexpr Color kLamplight = Rgb(0xffe48a);
constexpr Color kPlaster = Rgb(0xfff1d6);
constexpr Color kBrick = Rgb(0xc9654a);

// The pane is smaller than the frame but 0.02 thicker, so it stands out 0.01 on both faces instead
// of vanishing inside.
void AddWindow(MeshBuilder& mesh, Vec3 at) {
    mesh.Box(at, {0.32f, 0.32f, 0.05f}, kWhite).Box(at, {0.23f, 0.23f, 0.07f}, kLamplight);
}

// z is the plane of the wall's front. Door and window are centred on it, so half their depth
// shows: 0.04 of the door's 0.08.
void AddFront(MeshBuilder& mesh, float z, Color door) {
    mesh.Box({-0.26f, 0.4f, z}, {0.34f, 0.6f, 0.08f}, door);
    AddWindow(mesh, {0.28f, 0.56f, z});
}

// Two slopes over a gable, with snow on the ridge, which runs along z.
void AddRoof(MeshBuilder& mesh, float eaves, Vec3 size, Color gable, Color tiles) {
    // size is the width, the rise from eaves to ridge, and the length. The cabin's 1.6 and 0.72 on
    // eaves at 0.94 give x = 0.8 and a ridge at 1.66.
    const float x = size.x / 2;
    const float ridge = eaves + size.y;
    mesh.Prism({{0.14f - x, eaves}, {0, ridge - 0.1f}, {x - 0.14f, eaves}}, size.z - 0.2f, gable);
    mesh.Prism({{-x, eaves - 0.1f}, {-x, eaves + 0.03f}, {0, ridge + 0.03f}, {0, ridge - 0.1f}}, size.z,
               tiles);
    mesh.Prism({{0, ridge - 0.1f}, {0, ridge + 0.03f}, {x, eaves + 0.03f}, {x, eaves - 0.1f}}, size.z, tiles);
    // The snow's lower corners dip just under the tiles: with a rise of 0.72 they lie 0.13 below
    // the ridge, the tiles' top there 0.114. The extra 0.02 of length keeps its ends out of the
    // plane of the tiles' ends.
    mesh.Prism({{-0.2f * x, ridge - 0.18f * size.y}, {0, ridge + 0.1f}, {0.2f * x, ridge - 0.18f * size.y}},
               size.z + 0.02f, kSnow);
}

void AddChimney(MeshBuilder& mesh, Vec3 top) {
    // The shaft hangs 0.7 down from top, and its foot must end inside the roof: the cabin's is at
    // 1.05, where the tiles' top is at about 1.31.
    mesh.Box(top - 0.35f * kUp, {0.24f, 0.7f, 0.24f}, kBrick).Box(top, {0.32f, 0.08f, 0.32f}, kIron);
}

void AddLogs(MeshBuilder& mesh, Vec3 at, float length) {
    for (const Vec3 offset : {Vec3(-0.12f, 0.11f, 0), Vec3(0.12f, 0.11f, 0), Vec3(0, 0.3f, 0)}) {
        // The turn lays the upright profile along z, with its upper end towards the camera. That
        // end alone gets a lid.
        mesh.At(at + offset, {-90, 0, 0})
            .Sleeve({{0.12f, -length / 2}, {0.12f, length / 2}}, 6, kBark)
            .Lid({0.12f, length / 2}, 6, kTimber);
    }
    // Back to the origin, or the caller would go on drawing in the last log's frame.
    mesh.At(kZero);
}

using Piece = void (*)(MeshBuilder&);

constexpr std::array<Piece, 4> kCabin{
    [](MeshBuilder& mesh) {
        mesh.Box({0, 0.07f, 0}, {1.4f, 0.14f, 1.36f}, kStone);
    },
    [](MeshBuilder& mesh) {
        for (int row = 0; row < 4; ++row) {
            // Wide and narrow rows in turn leave grooves between the logs. Four rows of 0.2 on a
            // base of 0.14 end at 0.94, the eaves given to AddRoof.
            const float width = row % 2 == 0 ? 1.26f : 1.18f;
            mesh.Box({0, 0.24f + 0.2f * static_cast<float>(row), 0}, {width, 0.2f, width},
                     Shade(kTimber, row % 2 == 0 ? 0.92f : 0.78f));
        }
        AddFront(mesh, -0.63f, kBlue);
    },
    [](MeshBuilder& mesh) {
        AddRoof(mesh, 0.94f, {1.6f, 0.72f, 1.46f}, kTimber, kBlue);
    },
    [](MeshBuilder& mesh) {
        AddChimney(mesh, {0.42f, 1.75f, 0.25f});
    },
};

constexpr std::array<Piece, 4> kSawmill{
    [](MeshBuilder& mesh) {
        mesh.Box({0, 0.07f, 0}, {1.6f, 0.14f, 1.4f}, Shade(kTimber, 0.8f));
    },
    [](MeshBuilder& mesh) {
        mesh.Box({0, 0.58f, 0.28f}, {1.36f, 0.9f, 0.76f}, kBrick)
            .Box({0.3f, 0.3f, -0.42f}, {0.8f, 0.3f, 0.4f}, kTimber);
        for (const float x : {-0.36f, 0.36f}) AddWindow(mesh, {x, 0.76f, -0.1f});
    },
    [](MeshBuilder& mesh) {
        // The quarter turn makes the ridge run along x, so the 1.06 spans walls 0.76 deep and the
        // 1.6 their width of 1.36.
        AddRoof(mesh.At({0, 0, 0.28f}, {0, 90, 0}), 1.03f, {1.06f, 0.52f, 1.6f}, kBrick, kTeal);
    },
    [](MeshBuilder& mesh) {
        mesh.At({0.3f, 0.5f, -0.42f}, {-90, 0, 0})
            .Cylinder(0.34f, 0.04f, 10, kSteel)
            .Cylinder(0.09f, 0.07f, 6, kIron);
        AddLogs(mesh, {-0.48f, 0.14f, -0.44f}, 0.56f);
    },
};

constexpr std::array<Piece, 4> kBakery{
    [](MeshBuilder& mesh) {
        mesh.Box({0, 0.1f, 0}, {1.44f, 0.2f, 1.24f}, kBrick);
    },
    [](MeshBuilder& mesh) {
        mesh.Box({0, 0.72f, 0}, {1.32f, 1.1f, 1.1f}, kPlaster);
        AddFront(mesh, -0.55f, kBark);
    },
    [](MeshBuilder& mesh) {
        AddRoof(mesh.At(kZero, {0, 90, 0}), 1.27f, {1.3f, 0.62f, 1.54f}, kPlaster, kEmber);
        AddChimney(mesh.At(kZero), {-0.4f, 2.1f, 0.15f});
    },
    [](MeshBuilder& mesh) {
        for (int stripe = 0; stripe < 7; ++stripe) {
            // Seven stripes, centred from -0.6 to 0.6, make an awning 1.4 wide with red at both
            // ends. The tilt lowers its edge towards the camera.
            mesh.At({0.2f * static_cast<float>(stripe - 3), 0.95f, -0.7f}, {-28, 0, 0});
            mesh.Box(kZero, {0.2f, 0.05f, 0.36f}, stripe % 2 == 0 ? kRed : kWhite);
        }
    },
};

constexpr std::array<Piece, 4> kTower{
    [](MeshBuilder& mesh) {
        mesh.Lathe({{0.78f, 0}, {0.68f, 0.3f}}, 8, kStone);
    },
    [](MeshBuilder& mesh) {
        mesh.Lathe({{0.6f, 0.3f}, {0.5f, 1.55f}}, 8, kPlaster)
            .Lathe({{0.575f, 0.9f}, {0.56f, 1.12f}}, 8, kViolet);
        mesh.Box({0, 0.52f, -0.54f}, {0.3f, 0.5f, 0.1f}, kBark);
    },
    [](MeshBuilder& mesh) {
        mesh.Lathe({{0.5f, 1.45f}, {0.7f, 1.62f}, {0.7f, 1.7f}}, 8, kBark)
            .Lathe({{0.42f, 1.7f}, {0.42f, 2.15f}}, 8, kLamplight);
    },
    [](MeshBuilder& mesh) {
        mesh.Lathe({{0.6f, 2.15f}, {0.22f, 2.6f}, {0, 3.05f}}, 8, kViolet)
            .At({0, 3.05f, 0})
            .Ball(0.1f, 5, kGold);
    },
};

// In the order of kBuildingKinds.
constexpr std::array<std::array<Piece, 4>, kBuildingKinds.size()> kPieces{kCabin, kSawmill, kBakery, kTower};

}  // namespace

// kind is an index into kPieces. A kind added to kBuildingKinds without a row there would still
// compile, with null pointers for its pieces.
MeshPtr Building(std::size_t kind) {
    return SharedMesh(fmt::format("Building {}", kind), [kind](MeshBuilder& mesh) {
        for (const Piece piece : kPieces.at(kind)) mesh.Group(piece);
    });
}

std::vector<MeshPtr> BuildingPieces(std::size_t kind) {
    std::vector<MeshPtr> pieces;
    for (const Piece piece : kPieces.at(kind)) {
        // The size is read before the push, so it is the piece's index: kind 2 gives "Building 2
        // 0" to "Building 2 3".
        pieces.push_back(SharedMesh(fmt::format("Building {} {}", kind, pieces.size()), piece));
    }
    return pieces;
}

MeshPtr Yard() {
    return SharedMesh("Yard", [](MeshBuilder& mesh) {
        mesh.Lathe({{1.12f, 0}, {1.05f, 0.035f}}, 8, Rgb(0xd9c3a0));
    });
}

MeshPtr Site() {
    return SharedMesh("Site", [](MeshBuilder& mesh) {
        for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
            mesh.At(kZero, {0, turn, 0}).Box({0, 0.1f, 0.58f}, {1.2f, 0.16f, 0.14f}, kStone);
            mesh.Box({0.58f, 0.45f, 0.58f}, {0.12f, 0.9f, 0.12f}, kTimber);
            // The turn by 180 brings this side to the front, which stays open above the stones.
            if (turn != 180) mesh.Box({0, 0.8f, 0.58f}, {1.36f, 0.09f, 0.08f}, Shade(kTimber, 0.85f));
        }
        mesh.At({0, 0.45f, 0.6f}, {0, 0, 30}).Box(kZero, {1.3f, 0.08f, 0.05f}, kTimber);
        AddLogs(mesh, {0.1f, 0.03f, 0}, 0.7f);
    });
}

MeshPtr Generator() {
    return SharedMesh("Generator", [](MeshBuilder& mesh) {
        mesh.Lathe({{1.15f, 0}, {1.05f, 0.2f}}, 8, kStone)
            .Lathe({{0.92f, 0.2f}, {0.98f, 0.75f}, {0.85f, 1.25f}, {0.5f, 1.5f}}, 8, kBrick);
        mesh.Lathe({{0.93f, 1.1f}, {0.88f, 1.27f}}, 8, kIron)
            .Box({0, 0.62f, -0.82f}, {0.92f, 0.84f, 0.3f}, kIron);
        // Its front is at -0.98, 0.01 before the iron's, so the iron shows as a frame 0.1 wide
        // around a dark opening.
        mesh.Box({0, 0.62f, -0.83f}, {0.72f, 0.64f, 0.3f}, kNight);
        for (const float x : {-0.98f, 0.98f}) {
            mesh.At({x, 0, 0.3f})
                .Lathe({{0.2f, 0.1f}, {0.17f, 1.75f}}, 6, kIron)
                .Lathe({{0.18f, 1.65f}, {0.27f, 1.9f}}, 6, kGold);
        }
    });
}

MeshPtr Hopper() {
    return SharedMesh("Hopper", [](MeshBuilder& mesh) {
        mesh.Sleeve({{0.4f, 0}, {0.72f, 0.42f}}, 8, kIron)
            .Sleeve({{0.72f, 0.42f}, {0.76f, 0.52f}, {0.62f, 0.52f}}, 8, kGold);
        mesh.Sleeve({{0.62f, 0.52f}, {0, 0.1f}}, 8, kNight);
    });
}

// In the furnace door, and on the two pipes.
MeshPtr Flames() {
    return SharedMesh("Flames", [](MeshBuilder& mesh) {
        const auto tongue = [&mesh](Vec3 foot, Vec3 size) {
            // The profile is 1 high and 1 in radius at its widest, so size gives half the width,
            // the height and half the depth.
            mesh.At(foot, kZero, size).Sleeve({{0.5f, 0}, {1, 0.28f}, {0.6f, 0.6f}, {0, 1}}, 6, kWhite);
        };
        // These must fit the generator's opening, 0.3 to 0.94 high and 0.36 to each side: this one
        // ends at 0.92, and the outer two reach 0.21 + 0.14 = 0.35.
        tongue({0, 0.32f, -0.99f}, {0.2f, 0.6f, 0.06f});
        for (const float side : {-1.0f, 1.0f}) {
            tongue({0.21f * side, 0.32f, -0.99f}, {0.14f, 0.4f, 0.06f});
            tongue({0.98f * side, 1.9f, 0.3f}, {0.24f, 0.7f, 0.24f});
        }
    });
}

MeshPtr Workbench() {
    return SharedMesh("Workbench", [](MeshBuilder& mesh) {
        mesh.Box({0, 0.72f, 0}, {1.6f, 0.14f, 0.95f}, kTimber).Box({0, 0.3f, 0}, {1.3f, 0.07f, 0.7f}, kBark);
        for (const float x : {-0.65f, 0.65f}) mesh.Box({x, 0.33f, 0}, {0.15f, 0.66f, 0.8f}, kBark);
        // An anvil, a hammer and what they make.
        mesh.Box({-0.35f, 0.88f, 0}, {0.3f, 0.2f, 0.26f}, kIron)
            .Box({-0.35f, 1.04f, 0}, {0.62f, 0.15f, 0.32f}, kViolet);
        mesh.Box({0.48f, 0.86f, 0.22f}, {0.36f, 0.14f, 0.24f}, kGold);
        mesh.At({0.32f, 0.84f, -0.22f}, {0, 25, 0})
            .Box(kZero, {0.56f, 0.06f, 0.06f}, kBark)
            .Box({0.26f, 0.02f, 0}, {0.15f, 0.15f, 0.28f}, kSteel);
    });
}

}  // namespace content::looks
