/*
 * Draws what can be gathered, the cargo it turns into, coins and the parts of a zombie.
 * ResourceStage works out how many stages are left and which look applies, then hands over to one
 * of the Add functions, which build bigger or smaller shapes from that count. Clusters are ordered
 * so that a smaller count drops the last pieces and the first one stays. The drawing functions
 * move the builder as they go, and a placement holds for the shapes after it until the next one.
 */
#include <fmt/format.h>

#include <array>
#include <cmath>

#include "content/level/looks.h"
#include "content/mesh_builder.h"
#include "content/palette.h"

using namespace engine;

namespace content::looks {
namespace {

using namespace palette;
using palette::kWhite;

constexpr Color kZombieSkin = Rgb(0x93c95b);

// Where the pieces of a cluster stand, the one that stays longest first.
Vec3 ClusterPlace(int index, float radius) {
    // 2.4 radians is about 137.5 degrees, close to the golden angle, so pieces spread round the
    // middle without lining up: indices 1 to 4 stand at about 138, 275, 53 and 190 degrees.
    const float angle = 2.4f * static_cast<float>(index);
    return index == 0 ? kZero : radius * Vec3(std::sin(angle), 0, std::cos(angle));
}

// In each of these, `size` is the number of stages that are left.
void AddTree(MeshBuilder& mesh, int size) {
    mesh.Sleeve({{0.36f, 0}, {0.26f, 0.2f}, {0.25f, 0.55f}}, 6, kBark);
    // The last stage is a stump with a cut log lying next to it.
    if (size == 1) {
        mesh.Lid({0.25f, 0.55f}, 6, kTimber);
        mesh.At({0.3f, 0.16f, -0.5f}, {0, 30, 90})
            .Sleeve({{0.16f, -0.2f}, {0.16f, 0.55f}}, 5, kBark)
            .Lid({0.16f, 0.55f}, 5, kTimber);
        return;
    }
    // Sizes 2, 3, 4 and 5 get 1, 2, 3 and 4 tiers. The cap of 3 applies first, and size 5 then
    // adds one.
    const int tiers = std::min(size - 1, 3) + (size == 5 ? 1 : 0);
    const float widest = 0.58f + 0.085f * static_cast<float>(size);
    for (int tier = 0; tier < tiers; ++tier) {
        const auto up = static_cast<float>(tier);
        // Tiers narrow going up. For size 5, the widest is 1.005 and the four radii are about 1.0,
        // 0.81, 0.62 and 0.43.
        const float radius = widest * (1 - 0.19f * up);
        const Color green = Shade(kPine, (size > 3 ? 0.86f : 1) + 0.05f * up);
        // Tiers are 1 high but only 0.52 apart, so each covers the tip of the one below. Turning
        // by 30 degrees, half a side of a hexagon, staggers their corners.
        mesh.At({0, 0.42f + 0.52f * up, 0}, {0, 30 * up, 0});
        mesh.Sleeve({{radius, 0}, {radius * 0.42f, 0.58f}}, 6, green)
            .Sleeve({{radius * 0.42f, 0.58f}, {0, 1}}, 6, kSnow);
    }
}

void AddRocks(MeshBuilder& mesh, int size) {
    for (int i = 0; i < size; ++i) {
        const auto index = static_cast<float>(i);
        // The middle rock shrinks with the size, from 0.75 at three to 0.49 at one. The others
        // depend on their index alone, so those that remain look unchanged when one goes.
        const float scale = i == 0 ? 0.36f + 0.13f * static_cast<float>(size) : 0.48f - 0.04f * index;
        mesh.At(ClusterPlace(i, 0.62f), {0, 50 * index, 7},
                {scale * 1.1f, scale * (i == 0 ? 1.25f : 1), scale * 0.92f});
        // Starts below the ground, as the tilt would otherwise lift one side of the rock off it.
        mesh.Sleeve({{0.85f, -0.15f}, {1, 0.45f}, {0.66f, 1.05f}}, 5, Shade(kStone, i % 2 == 0 ? 0.86f : 1));
        mesh.Sleeve({{0.66f, 1.05f}, {0, 1.25f}}, 5, i == 0 && size > 1 ? kSnow : kStone);
    }
}

void AddCrystals(MeshBuilder& mesh, int size) {
    mesh.Sleeve({{0.8f, 0}, {0.5f, 0.2f}, {0, 0.26f}}, 6, Shade(kViolet, 0.5f));
    // One crystal more than the size, so the last stage still shows a pair.
    for (int i = 0; i < size + 1; ++i) {
        const Vec3 place = ClusterPlace(i, 0.34f);
        // At size 3 the middle crystal is 1.81 high, and those round it alternate between 0.79 and
        // 0.96.
        const float height = i == 0 ? 0.55f + 0.42f * static_cast<float>(size)
                                    : 0.45f + 0.17f * static_cast<float>(size - i % 2);
        const float radius = 0.12f + 0.1f * height;
        const Color color = i % 2 == 0 ? kViolet : kPink;
        // Leans each crystal away from the middle, by up to about 29 degrees at a radius of 0.34.
        // The one in the middle has no offset and stays upright.
        mesh.At(place, {place.z * 85, 0, place.x * -85});
        mesh.Sleeve({{radius * 0.7f, 0}, {radius, height * 0.72f}}, 5, color);
        mesh.Sleeve({{radius, height * 0.72f}, {0, height}}, 5, Shade(color, 1.45f));
    }
}

void AddIceBlocks(MeshBuilder& mesh, int size) {
    struct Block {
        Vec3 foot;
        float side;
        float turn;
    };
    // The order matters, as the first `size` blocks are drawn. Block 2 rests on 0 and 1, and block
    // 4 on 2, so a support must come before what it carries. Five is the largest size, since a
    // higher index makes at() throw.
    constexpr std::array<Block, 5> kBlocks{{{{-0.32f, 0, -0.25f}, 0.82f, 12},
                                            {{0.46f, 0, 0.2f}, 0.76f, -18},
                                            {{0, 0.76f, -0.02f}, 0.74f, 40},
                                            {{-0.36f, 0, 0.58f}, 0.66f, 30},
                                            {{0.02f, 1.48f, 0}, 0.56f, 5}}};
    for (std::size_t i = 0; i < static_cast<std::size_t>(size); ++i) {
        const Block& block = kBlocks.at(i);
        mesh.At(block.foot, {0, block.turn, 0}, Vec3(block.side));
        // A square with corners at 0.707 has sides of 1, so the scale is the block's true side
        // length.
        mesh.Sleeve({{0.707f, 0}, {0.707f, 0.88f}}, 4, Rgb(i % 2 == 0 ? 0x55bdf2 : 0x74d0f7));
        mesh.Sleeve({{0.707f, 0.88f}, {0.56f, 1}}, 4, kWhite).Lid({0.56f, 1}, 4, Shade(kIce, 1.2f));
    }
}

void AddCoin(MeshBuilder& mesh, float radius, float height) {
    // The inner disc lies just above the coin's face, because two surfaces at the same height
    // would flicker.
    mesh.Cylinder(radius, height, 9, Rgb(0xf5a31a)).Lid({radius * 0.8f, height + 0.005f}, 9, kGold);
}

void AddCoinPile(MeshBuilder& mesh) {
    for (int pile = 0; pile < 4; ++pile) {
        // The piles hold 5, 4, 3 and 2 coins, and each coin is shifted a little so that they look
        // stacked by hand.
        for (int i = 0; i < 5 - pile; ++i) {
            const Vec3 slip = ClusterPlace(i + pile, 0.05f) + kUp * 0.17f * static_cast<float>(i);
            AddCoin(mesh.At(ClusterPlace(pile, 0.62f) + slip), 0.36f, 0.14f);
        }
    }
}

void AddGrave(MeshBuilder& mesh) {
    mesh.At(kZero, kZero, {0.8f, 1, 1})
        .Sleeve({{0.85f, 0}, {0.55f, 0.2f}, {0, 0.24f}}, 7, Shade(kBark, 1.25f));
    mesh.At({0, 0, 0.45f}, {8, 0, 5}, Vec3(1.25f));
    mesh.Prism({{-0.38f, 0}, {-0.38f, 0.8f}, {-0.2f, 1.02f}, {0.2f, 1.02f}, {0.38f, 0.8f}, {0.38f, 0}}, 0.2f,
               kStone);
    // Drawn in the tilted placement of the stone. The cross is 0.22 deep against the stone's 0.2,
    // so it stands out 0.01 on both faces.
    mesh.Box({0, 0.62f, 0}, {0.08f, 0.44f, 0.22f}, kIron).Box({0, 0.7f, 0}, {0.3f, 0.08f, 0.22f}, kIron);
}

}  // namespace

MeshPtr Cargo(ResourceType cargo) {
    return SharedMesh(fmt::format("Cargo {}", static_cast<int>(cargo)), [cargo](MeshBuilder& mesh) {
        if (cargo == ResourceType::Wood) {
            mesh.At(kZero, {90, 0, 0}, {1.25f, 1, 0.95f})
                .Sleeve({{0.15f, -0.17f}, {0.15f, 0.17f}}, 6, Shade(kBark, 1.2f));
            // A sleeve has no ends. This closes one end of the log, and the same lid turned the
            // opposite way closes the other.
            mesh.Lid({0.15f, 0.17f}, 6, kTimber)
                .At(kZero, {-90, 0, 0}, {1.25f, 1, 0.95f})
                .Lid({0.15f, 0.17f}, 6, kTimber);
        } else if (cargo == ResourceType::Crystal) {
            mesh.Sleeve({{0.08f, -0.12f}, {0.23f, 0.03f}}, 4, kViolet)
                .Sleeve({{0.23f, 0.03f}, {0, 0.16f}}, 4, kPink);
        } else {
            const Color color = cargo == ResourceType::Stone ? kStone
                                : cargo == ResourceType::Ice ? Rgb(0x74d0f7)
                                                             : kGold;
            mesh.Sleeve({{0.24f, -0.11f}, {0.2f, 0.11f}}, 4, color).Lid({0.2f, 0.11f}, 4, Shade(color, 1.2f));
        }
    });
}

// The tough kind of a material shrinks into the looks of the plain one.
MeshPtr ResourceStage(const ResourceKind& kind, int stage) {
    // Looks are named by what is left: stage 1 of a kind with three stages and stage 0 of one with
    // two both have size 2, and share a mesh if their cargo is the same. Without stages there is
    // nothing to count down, and the kind's own type picks the look.
    const int size = kind.stages - stage;
    const ResourceType look = kind.stages > 0 ? kind.cargo : kind.type;
    return SharedMesh(fmt::format("Resource {} {}", static_cast<int>(look), size), [&](MeshBuilder& mesh) {
        switch (look) {
            case ResourceType::Wood: return AddTree(mesh, size);
            case ResourceType::Stone: return AddRocks(mesh, size);
            case ResourceType::Crystal: return AddCrystals(mesh, size);
            case ResourceType::Ice: return AddIceBlocks(mesh, size);
            case ResourceType::Zombie: return AddGrave(mesh);
            default: return AddCoinPile(mesh);
        }
    });
}

MeshPtr Coin() {
    return SharedMesh("Coin", [](MeshBuilder& mesh) {
        AddCoin(mesh.At({0, 0.4f, 0}, {-40, 0, 0}), 0.5f, 0.14f);
    });
}

MeshPtr ZombieBody() {
    return SharedMesh("Zombie", [](MeshBuilder& mesh) {
        mesh.Box({0, 0.8f, 0}, {0.58f, 0.62f, 0.36f}, kViolet).Box({0, 1.1f, 0}, {0.5f, 0.1f, 0.44f}, kRed);
        // The hair, mouth and eyes that follow are placed relative to the head and tilt with it.
        mesh.At({0, 1.42f, 0.04f}, {0, 0, 9}).Box(kZero, {0.6f, 0.54f, 0.54f}, kZombieSkin);
        mesh.Box({0, 0.28f, -0.05f}, {0.64f, 0.1f, 0.5f}, kInk)
            .Box({0, -0.16f, 0.27f}, {0.28f, 0.07f, 0.02f}, kInk);
        for (const float x : {-0.14f, 0.14f}) {
            // Adding x / 4 makes the eyes unequal: 0.135 on one side and 0.205 on the other.
            mesh.Box({x, 0.06f, 0.27f}, {0.17f + x / 4, 0.17f + x / 4, 0.03f}, kWhite)
                .Box({x, 0.05f, 0.28f}, Vec3(0.06f), kRed);
        }
    });
}

MeshPtr ZombieArms() {
    return SharedMesh("Zombie arms", [](MeshBuilder& mesh) {
        for (const float x : {-0.37f, 0.37f}) {
            mesh.Box({x, 0, 0.1f}, {0.2f, 0.2f, 0.36f}, kViolet)
                .Box({x, 0, 0.46f}, {0.16f, 0.16f, 0.38f}, kZombieSkin);
        }
    });
}

MeshPtr ZombieLeg() {
    return SharedMesh("Zombie leg", [](MeshBuilder& mesh) {
        // The shoe ends at -0.5, which is the ground for a leg hung at kZombieHip.
        mesh.Box({0, -0.2f, 0}, {0.22f, 0.42f, 0.24f}, kInk)
            .Box({0, -0.45f, 0.05f}, {0.23f, 0.1f, 0.34f}, kBark);
    });
}

}  // namespace content::looks
